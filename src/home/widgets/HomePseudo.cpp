#include "home/widgets/HomePseudo.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {
namespace {

/// As much as fits over a hole.
constexpr std::size_t LONGEST_TYPED_NAME = 16;
/// On either side of the text: the pencil and its margins.
constexpr float ICON_ROOM = 48;

} // namespace

void HomePseudo::Build() {
    // Low enough to sit between the diorama and Play on the shortest screen.
    Sized(280, 44);
    _field = theme::AddTextField(Object(), "name", Tr("TXT_YOUR_NAME")).Fill().LimitedTo(LONGEST_TYPED_NAME);
    _field->Changed.Connect(this, &HomePseudo::CALLBACK_EVENT_OnChangePseudo);
    // The text, and the caret after it, keep clear of the pencil; both sides alike, so that it stays centred.
    for (ui::Label* label : {&_field->TextLabel(), &_field->PlaceholderLabel()}) {
        label->Fill({ICON_ROOM, 0, ICON_ROOM, 0});
    }
    theme::AddIcon(Object(), "pencil", theme::Glyph(engine::Figure::Pencil), 28).At(ui::RIGHT, {-12, 0});
}

void HomePseudo::Initialize() {
    PlayerData& profile = PlayerData::Instance();
    if (profile.pseudo != PlayerData::DEFAULT_PSEUDO) {
        _field->SetText(profile.pseudo);
        return;
    }
    // Shown as the hint, so that the first letter typed starts the player's own name.
    _field->PlaceholderLabel().SetText(Tr(profile.pseudo));
    profile.SaveData();
}

void HomePseudo::CALLBACK_EVENT_OnChangePseudo(const std::string& newPseudo) {
    PlayerData::Instance().pseudo = newPseudo;
    PlayerData::Instance().SaveData();
}

} // namespace game
