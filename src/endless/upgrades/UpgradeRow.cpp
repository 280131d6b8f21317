#include "endless/upgrades/UpgradeRow.h"

#include "endless/hud/UIManager.h"
#include "endless/upgrades/UpgradeButtons.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

using namespace engine;

namespace {

constexpr float ARROW_SIZE = 44;
/// The row's ends leave room for the arrows, so that no card slides under one.
constexpr float SIDE = ARROW_SIZE + 8;
constexpr float CARD_SPACING = 10;
constexpr float BAND_RADIUS = 28;

} // namespace

void UpgradeRow::Build() {
    FillWidth().Tall(HEIGHT).At(ui::BOTTOM);
    // Frosted, with only its upper corners rounded: the lower ones lie past the screen's edge.
    theme::AddPatch(*this, "band", WHITE.WithAlpha(0.35f), BAND_RADIUS).Fill({0, 0, 0, -BAND_RADIUS});
    const float padding = (HEIGHT - UpgradeButtons::HEIGHT) / 2;
    _scroll = theme::AddScroll(*this, "scroll", ui::HORIZONTAL, CARD_SPACING, {6, padding, 6, padding})
                  .Fill({SIDE, 0, SIDE, 0});
    _scroll->SetScrolls(ui::VERTICAL, false);
    _left = AddArrow("left", Figure::ArrowLeft, ui::LEFT, 4);
    _right = AddArrow("right", Figure::ArrowRight, ui::RIGHT, -4);
    _blocker = theme::AddRect(*this, "blocker").Fill().Blocking();
    _blocker->SetVisible(false);
}

ui::CanvasGroup& UpgradeRow::AddArrow(const char* name, Figure figure, Vec2 anchor, float x) {
    theme::Button& arrow =
        theme::AddRoundButton(*this, name, figure, theme::BLUE, ARROW_SIZE).At(anchor, {x, 0});
    // The left arrow sits at a positive offset from its edge and scrolls back toward the first card.
    const bool back = x > 0;
    arrow.OnTap(this, [back] {
        if (UIManager* ui = UIManager::Instance()) {
            back ? ui->ScrollLeft() : ui->ScrollRight();
        }
    });
    return arrow.Object().Add<ui::CanvasGroup>();
}

void UpgradeRow::OnStart() {
    if (UIManager* ui = UIManager::Instance()) {
        ui->SetUpgradeScroll(_scroll, _left, _right);
    }
}

} // namespace game::endless
