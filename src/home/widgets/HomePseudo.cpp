#include "home/widgets/HomePseudo.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/profile/PlayerData.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {
namespace {

/// As much as fits over a hole.
constexpr std::size_t LONGEST_TYPED_NAME = 16;

} // namespace

void HomePseudo::Build() {
    Sized(280, 56);
    _field = theme::AddTextField(Object(), "name", Tr("TXT_YOUR_NAME")).Fill().LimitedTo(LONGEST_TYPED_NAME);
    _field->Changed.Connect(this, &HomePseudo::CALLBACK_EVENT_OnChangePseudo);
    theme::AddIcon(Object(), "pencil", theme::Glyph(engine::Figure::Pencil), 32).At(ui::TOP_RIGHT, {8, 8});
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
