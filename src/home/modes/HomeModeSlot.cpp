#include "home/modes/HomeModeSlot.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/modes/GameModeManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

void HomeModeSlot::Build() {
    Sized(WIDTH, HEIGHT);
    Object().Add<ui::Button>().Clicked.Connect(this, [this] {
        theme::AnyClicked.Fire();
        Tapped.Fire();
    });
    theme::AddPanel(*this, "frame", theme::PAPER, 32);
    const Shape face{.radius = 25, .bottomColor = Color::Hex(0xC4C4C4)};
    _backgroundImage = theme::AddImage(*this, "background", face).Fill({8, 8, 8, 14});
    theme::AddIcon(*this, "halo", Sprite::Circle(WHITE.WithAlpha(0.9f)), 152).At(0, 88);
    _iconImage = theme::AddIcon(*this, "icon", {}, 104).At(0, 88);
    _titleText = theme::AddHeading(*this, "title", "", 34).Wide(WIDTH - 40).At(0, -26);
    _descriptionText =
        theme::AddText(*this, "description", "", 21).Wrapped().Sized(WIDTH - 48, 96).At(0, -104);

    Shape seal = theme::Raised(theme::GOLD, FULLY_ROUND, 0);
    seal.outline = 4;
    seal.outlineColor = WHITE;
    _selectedObject = theme::AddIcon(*this, "selected", seal, 60).At(ui::BOTTOM, {0, -20}).Object();
    theme::AddIcon(*_selectedObject, "check", theme::Glyph(Figure::Check, WHITE, theme::GOLD.ink), 34);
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
    const Color color = _currentModeParameters->color;
    const Color ink = selected ? WHITE : color;
    _titleText->SetColor(ink);
    _descriptionText->SetColor(ink);
    _iconImage->SetColor(ink);
    _backgroundImage->SetColor(selected ? color : BLACK);
    _selectedObject->SetActive(selected);
}

} // namespace game
