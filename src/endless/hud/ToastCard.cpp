#include "endless/hud/ToastCard.h"

#include "foundation/localization/LocalizationManager.h"

namespace game::endless {

using namespace engine;

namespace {
/// Light enough that the field reads through while the hole goes on eating.
constexpr float DIM_ALPHA = 0.35f;
/// The card sits above the middle, off the hole, which is at the field's centre.
constexpr float CARD_Y = 150;
} // namespace

void ToastCard::Build() {
    Fill();
    _canvas = theme::AddGroup(*this, "canvas", 0);
    theme::AddImage(*_canvas, "dim", Sprite::Solid(theme::DIM.WithAlpha(DIM_ALPHA)));
    _panel = theme::AddCard(*_canvas, "panel", 400).Padded({24, 60, 24, 24}).At(0, CARD_Y);
    _ribbon =
        theme::AddRibbon(*_panel, "ribbon", std::move(_title), _tone).Free().Wide(360).At(ui::TOP, {0, 36});
    _body = theme::AddRect(*_panel, "body").Sized(352, _bodyHeight);
    _bonus = theme::AddHeading(*_panel, "bonus", "", 44).Tinted(theme::GOLD.dark);
    theme::AddCaption(*_panel, "hint", Tr("TXT_ENDLESS_TAP_TO_COLLECT")).Tinted(theme::MUTED);
    ui::Button& tap = theme::AddTapArea(*_panel, "collect");
    tap.Free().Fill();
    tap.Clicked.Connect(this, &ToastCard::Tapped);
}

void ToastCard::Tapped() {
    if (std::exchange(_armed, false)) {
        Collected.Fire();
    }
}

} // namespace game::endless
