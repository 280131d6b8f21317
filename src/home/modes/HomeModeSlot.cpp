/*
 * Builds the carousel card of one game mode and repaints it when its mode, zoom or selection
 * changes. Build creates the parts once and keeps references to those that change later.
 * SetGameMode stores the mode from which SetSelected takes its colour, so it has to be called
 * first.
 */
#include "home/modes/HomeModeSlot.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/GameModeManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

void HomeModeSlot::Build() {
    Sized(WIDTH, HEIGHT);
    // A tap changes nothing on the card itself. Whoever owns the slot reacts to Tapped and calls
    // SetSelected in return.
    Object().Add<ui::Button>().Clicked.Connect(this, [this] {
        theme::AnyClicked.Fire();
        Tapped.Fire();
    });
    theme::AddPanel(*this, "frame", theme::PAPER, 26);
    const Shape face{.radius = 20, .bottomColor = Color::Hex(0xDCE3EE)};
    _backgroundImage = theme::AddImage(*this, "background", face).Fill({6, 6, 6, 10});
    theme::AddIcon(*this, "halo", Sprite::Circle(theme::WELL), 104).At(0, 76);
    _iconImage = theme::AddIcon(*this, "icon", {}, 72).At(0, 76);
    // Two lines for a long name, so that it keeps a legible size.
    _titleText = theme::AddHeading(*this, "title", "", 24).Wrapped().Sized(WIDTH - 20, 56).At(0, -4);
    _descriptionText =
        theme::AddText(*this, "description", "", 17).Wrapped().Sized(WIDTH - 28, 84).At(0, -72);

    _selectedObject = theme::AddSeal(*this, "selected").At(ui::BOTTOM, {0, -16}).Object();
}

void HomeModeSlot::SetGameMode(const GameModeParameters& mode) {
    _currentModeParameters = &mode;
    _titleText->SetText(Tr(mode.title));
    _descriptionText->SetText(Tr(mode.description));
    _iconImage->SetSprite(mode.icon);
}

void HomeModeSlot::SetZoom(bool zoomed) {
    Object().SetLocalScale(zoomed ? 1 : 0.9f);
}

void HomeModeSlot::SetSelected(bool selected) {
    // A white body for the others, in the mode's colour where it stays legible on white.
    const Color color = _currentModeParameters->color;
    // An unselected title goes 40 percent of the way from the legible colour to navy, while its
    // icon keeps the mode's plain colour.
    const Color ink = selected ? WHITE : Lerp(theme::Legible(color), theme::NAVY, 0.4f);
    _titleText->SetColor(ink);
    _descriptionText->SetColor(selected ? WHITE : theme::NAVY);
    _iconImage->SetColor(selected ? WHITE : color);
    _backgroundImage->SetColor(selected ? color : WHITE);
    _selectedObject->SetActive(selected);
}

} // namespace game
