/*
 * Shows at most one privacy page at a time, on a canvas of its own in the persistent scene. A
 * static reference tells Open whether to make a page or hand back the one on screen, and the Done
 * button and the back key both end in Close. The switch reports straight to Toruvan, which stores
 * the choice, so closing the page has nothing to save.
 */
#include "host/sdk/PrivacySettings.h"

#include "engine/scene/World.h"
#include "host/OverlayOrder.h"
#include "host/ports/PhrasePort.h"
#include "host/sdk/Toruvan.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

PrivacySettings& PrivacySettings::Open() {
    if (!_open) {
        auto& canvas =
            theme::AddCanvas(engine::World::PersistentScene().Root(), "privacy", overlay::SDK_SCREEN_ORDER);
        _open = canvas.Object().Add<PrivacySettings>();
    }
    return *_open;
}

bool PrivacySettings::TakeBackKey() {
    if (!_open) {
        return false;
    }
    _open->Close();
    return true;
}

void PrivacySettings::Build() {
    const PhrasePort& phrases = PhrasePort::Get();
    auto& popup = theme::AddPopup(Object(), "popup", phrases.Translate("Privacy settings"));
    theme::AddIcon(popup.Card(), "icon", theme::Emoji("🛡️"), 96);
    theme::AddParagraph(popup.Card(), "text",
                        phrases.Translate("Play statistics stay on this device and are never sent anywhere. "
                                          "Switching them off also erases them."));

    auto& row = theme::AddListRow(popup.Card(), "statistics", 72);
    theme::AddText(row, "label", phrases.Translate("Keep statistics")).Aligned(ui::LEFT).Flexible();
    theme::AddSwitch(row, "switch", Toruvan::IsAnalyticsAllowed())
        .Changed.Connect(this, Toruvan::SetAnalyticsAllowed);

    theme::AddButton(popup.Card(), "close", phrases.Translate("Done")).OnTap(this, &PrivacySettings::Close);
    popup.Open();
}

// The reference is cleared before Closed fires, so a listener that calls Open again gets a new
// page and not the one going away.
void PrivacySettings::Close() {
    _open = nullptr;
    Object().SetActive(false);
    Object().Destroy();
    Closed.Fire();
}

} // namespace game
