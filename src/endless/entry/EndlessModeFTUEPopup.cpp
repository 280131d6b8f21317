#include "endless/entry/EndlessModeFTUEPopup.h"

#include "engine/storage/Preferences.h"
#include "foundation/localization/LocalizationManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

using engine::Preferences;

bool EndlessModeFTUEPopup::TutorialHasBeenShown() {
    return Preferences::GetInt(HOLE_SHOWN_KEY, 0) == 1;
}

void EndlessModeFTUEPopup::SetTutorialHasBeenShown(bool shown) {
    Preferences::SetInt(HOLE_SHOWN_KEY, shown ? 1 : 0);
    if (shown) {
        // Once closed it never shows again, even if the game is killed at once.
        Preferences::Get().Flush();
    }
}

void EndlessModeFTUEPopup::Build() {
    auto& popup = theme::AddPopup(Object(), "popup", Tr("TXT_ENDLESS_FTUE_TITLE"), theme::PURPLE);
    theme::AddReward(popup.Card(), "hole", theme::Emoji("🕳️"), 150);
    theme::AddParagraph(popup.Card(), "text", Tr("TXT_ENDLESS_FTUE_TEXT"));
    theme::AddButton(popup.Card(), "close", Tr("TXT_ENDLESS_FTUE_OK"))
        .OnTap(this, &EndlessModeFTUEPopup::Hide);
    overlay = popup;
    popup.Object().SetActive(false);
}

void EndlessModeFTUEPopup::Show() {
    overlay->OpenGuarded();
    IsShowing = true;
}

void EndlessModeFTUEPopup::Hide() {
    if (!IsShowing) {
        return;
    }
    IsShowing = false;
    SetTutorialHasBeenShown(true);
    overlay->Close();
}

} // namespace game::endless
