#include "endless/upgrades/UpgradeRow.h"

#include "endless/upgrades/UpgradeButtons.h"
#include "engine/motion/Tween.h"
#include "ui_toolkit/theme/Theme.h"

#include <algorithm>

namespace game::endless {

using namespace engine;

namespace {

constexpr float ARROW_SIZE = 44;
/// The row's ends leave room for the arrows, so that no card slides under one.
constexpr float SIDE = ARROW_SIZE + 8;
constexpr float CARD_SPACING = 10;
constexpr float BAND_RADIUS = 28;
/// Below and above these the row is at its end.
constexpr float LEFT_END = 0.03f;
constexpr float RIGHT_END = 0.97f;

} // namespace

void UpgradeRow::Build() {
    FillWidth().Tall(HEIGHT).At(ui::BOTTOM);
    // Frosted, with only its upper corners rounded: the lower ones lie past the screen's edge.
    theme::AddPatch(*this, "band", WHITE.WithAlpha(0.35f), BAND_RADIUS).Fill({0, 0, 0, -BAND_RADIUS});
    const float padding = (HEIGHT - UpgradeButtons::HEIGHT) / 2;
    _scroll = theme::AddScroll(*this, "scroll", ui::HORIZONTAL, CARD_SPACING, {6, padding, 6, padding})
                  .Fill({SIDE, 0, SIDE, 0});
    _scroll->SetScrolls(ui::VERTICAL, false);
    _scroll->Scrolled.Connect(this, &UpgradeRow::ScrollUpdate);
    _left = AddArrow("left", Figure::ArrowLeft, ui::LEFT, 4);
    _right = AddArrow("right", Figure::ArrowRight, ui::RIGHT, -4);
    _blocker = theme::AddRect(*this, "blocker").Fill().Blocking();
    _blocker->SetVisible(false);
}

ui::CanvasGroup& UpgradeRow::AddArrow(const char* name, Figure figure, Vec2 anchor, float x) {
    theme::Button& arrow =
        theme::AddRoundButton(*this, name, figure, theme::BLUE, ARROW_SIZE).At(anchor, {x, 0});
    arrow.OnTap(this, [this, x] { ScrollBy(x > 0 ? -ARROW_STEP : ARROW_STEP); });
    return arrow.Object().Add<ui::CanvasGroup>();
}

void UpgradeRow::OnStart() {
    ScrollUpdate();
}

void UpgradeRow::ScrollUpdate() {
    const float position = _scroll->NormalizedPosition(ui::HORIZONTAL);
    ShowArrow(*_left, _leftShown, position >= LEFT_END);
    ShowArrow(*_right, _rightShown, position <= RIGHT_END);
}

/// Fades it in or out over 0.1 s, only when that changes.
void UpgradeRow::ShowArrow(ui::CanvasGroup& arrow, bool& shown, bool show) {
    if (shown == show) {
        return;
    }
    shown = show;
    Tween::KillAll(arrow);
    if (show) {
        arrow.SetVisible(true);
        ui::TweenAlpha(arrow, 1, 0.1f);
        return;
    }
    ui::TweenAlpha(arrow, 0, 0.1f).OnComplete(this, [&arrow] { arrow.SetVisible(false); });
}

void UpgradeRow::ScrollRight(float /*unused*/) {
    ScrollBy(ARROW_STEP);
}

void UpgradeRow::ScrollLeft(float /*unused*/) {
    ScrollBy(-ARROW_STEP);
}

void UpgradeRow::ScrollBy(float step) {
    const float from = _scroll->NormalizedPosition(ui::HORIZONTAL);
    ui::TweenScroll(*_scroll, std::clamp(from + step, 0.0f, 1.0f), 0.3f);
}

} // namespace game::endless
