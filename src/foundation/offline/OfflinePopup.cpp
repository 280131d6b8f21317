/*
 * Builds a popup card whose title, colour and icon follow the look given at construction. Its
 * close button only fires CloseTapped, so whoever creates the popup must connect to that and hide
 * it.
 */
#include "foundation/offline/OfflinePopup.h"

#include "foundation/localization/LocalizationManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

void OfflinePopup::Show() {
    // A call while it is already open does not open it again.
    if (!_popup->Object().IsActiveSelf()) {
        _popup->Open();
    }
}

void OfflinePopup::Hide() {
    _popup->SetVisible(false);
}

void OfflinePopup::SetText(std::string text) {
    _text->SetText(std::move(text));
}

void OfflinePopup::SetClosable(bool closable) {
    // The button and the waiting caption trade places, so one of them is shown at a time.
    _closeButton->SetActive(closable);
    _waiting->SetActive(!closable);
}

void OfflinePopup::Build() {
    const bool lost = _look == Look::ConnectionLost;
    Object().Add<ui::Rect>();
    _popup = theme::AddPopup(Object(), "popup", Tr(lost ? "TXT_OFFLINE_LOST" : "TXT_NO_CONNECTION_TITLE"),
                             lost ? theme::RED : theme::BLUE)
                 .Hidden();
    ui::Stack& card = _popup->Card();
    theme::AddIcon(card, "icon", theme::Emoji(lost ? "🔌" : "📡"), 128);
    _text = theme::AddParagraph(card, "text", Tr("TXT_OFFLINE_TEXT")).Literal();
    // Hidden at first to match the visible button, so a new popup is closable until SetClosable
    // says otherwise.
    _waiting = theme::AddCaption(card, "waiting", Tr("TXT_OFFLINE_WAITING"), 20).Hidden().Object();
    _closeButton = theme::AddButton(card, "close", Tr("TXT_OFFLINE_CLOSE"), theme::BLUE)
                       .OnTap(this, [this] { CloseTapped.Fire(); })
                       .Object();
}

} // namespace game
