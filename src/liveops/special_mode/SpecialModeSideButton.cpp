/*
 * Keeps one side tile ready and fills it with a mode's icon, name and countdown at each showing.
 * Build leaves the tile hidden; Show fills it, puts it in the offer stack and slides it in. Hide
 * slides it out first and gives up its place only after the slide, in a delayed step held by
 * `_leaving`.
 */
#include "liveops/special_mode/SpecialModeSideButton.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/GameModeManager.h"
#include "home/widgets/SpecialOfferTimer.h"
#include "liveops/common/ActiveOfferStackController.h"
#include "liveops/special_mode/SpecialModeWindow.h"
#include "platform_bridge/tickets/RvIndicationElement.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// Taller than a plain tile, with a smaller icon, to leave two lines for the mode's name.
constexpr Vec2 SIZE{SideTile::SIZE.x, 128};
constexpr float ICON_SIZE = 46;
constexpr float TITLE_FONT = 15;
constexpr Vec2 TITLE{SIZE.x - 8, 38};
constexpr float PRICE_SIZE = 30;
/// As long as the tile takes to slide out of sight.
constexpr float SLIDE_SECONDS = 0.2f;

} // namespace

void SpecialModeSideButton::Build() {
    Widget::Build();
    GetRect().Sized(SIZE.x, SIZE.y);
    _tile.emplace(*this, "specialModeButton", Sprite{}, "00:00", theme::PURPLE, 1);
    _tile->SetBadge(false, 0);
    theme::Button& tile = _tile->Content().Sized(SIZE.x, SIZE.y);
    tile.OnTap(this, [this] { Pressed.Fire(); });
    SceneObject& face = tile.Face().Object();
    // The tile's icon and caption are found by these child names and used without a check, so the
    // names here have to match those that SideTile gives them.
    _icon = face.FindChild("icon")->Get<ui::Image>();
    _icon->Sized(ICON_SIZE).At(ui::TOP, {0, -6});
    _title = theme::AddWorldText(face, "title", "", TITLE_FONT).Wrapped().Sized(TITLE.x, TITLE.y).At(0, 2);
    face.AddChild<RvIndicationElement>("price").Sized(PRICE_SIZE).At(ui::TOP_RIGHT, {8, 8});
    ui::Label& caption = *face.FindChild("caption")->Get<ui::Label>();
    _timer = caption.Object().Add<SpecialOfferTimer>(caption);
    SetVisible(false);
}

void SpecialModeSideButton::Show(int modeIndex, DateTime expiration, std::function<void()> expired) {
    const GameModeParameters& mode =
        GameModeManager::Instance->GetModeWithId(SpecialModeWindow::ModeAt(modeIndex).modeId);
    _icon->SetSprite(mode.icon);
    _title->SetText(Tr(mode.title));
    _timer->Initialize(expiration, this, std::move(expired), true);
    // Calls off the delayed end of a Hide. Shown again within its 0.2 s, the tile would otherwise
    // vanish and lose its place just after coming back.
    _leaving.Stop();
    if (ActiveOfferStackController* stack = ActiveOfferStackController::Instance()) {
        stack->AddOffer(GetRect(), ORDER);
    }
    SetVisible(true);
    _tile->SlideIn();
}

void SpecialModeSideButton::Hide() {
    // A tile that is not in has nothing to slide out.
    if (!_tile->IsIn()) {
        return;
    }
    _tile->SlideOut();
    _leaving = After(SLIDE_SECONDS, [this] {
        SetVisible(false);
        if (ActiveOfferStackController* stack = ActiveOfferStackController::Instance()) {
            stack->RemoveOffer(GetRect());
        }
    });
}

} // namespace game
