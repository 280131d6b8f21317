#include "home/widgets/SavesNoticePopup.h"

#include "engine/core/Static.h"
#include "engine/storage/Preferences.h"
#include "foundation/localization/LocalizationManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// Over the home's own popups, which open as it starts.
constexpr int NOTICE_ORDER = theme::POPUP_ORDER + 10;
/// The card's whole width.
constexpr float PLACE_WIDTH = 416;

struct NoticeLooks {
    const char* icon;
    const char* text;
    const theme::Tone* tone;
};

/// In the order of SavesNotice::Kind.
const std::array<NoticeLooks, 3> LOOKS{{
    {"📦", "TXT_SAVES_DAMAGED", &theme::RED},
    {"💾", "TXT_SAVES_REWRITTEN", &theme::BLUE},
    {"⚠️", "TXT_SAVES_UNWRITABLE", &theme::RED},
}};

/// Once a run: the homes after a match say nothing more.
Static<bool> told;

} // namespace

void SavesNoticePopup::Build() {
    Object().Add<ui::Canvas>(NOTICE_ORDER);
    const std::optional<SavesNotice>& notice = Preferences::Notice();
    if (!notice || *told) {
        SetVisible(false);
        return;
    }
    const NoticeLooks& looks = LOOKS.at(static_cast<std::size_t>(notice->kind));
    _popup = theme::AddPopup(*this, "popup", Tr("TXT_SAVES_TITLE"), *looks.tone);
    ui::Stack& card = _popup->Card();
    theme::AddIcon(card, "icon", theme::Emoji(looks.icon), 96);
    theme::AddParagraph(card, "text", Tr(looks.text));
    // A path is the player's own text, so never markup; it breaks wherever it has to.
    ui::Stack& well = theme::AddColumn(card, "place").Padded({16, 12}).Wide(PLACE_WIDTH);
    well.Object().Add<ui::Image>(Shape{.radius = 16, .color = theme::WELL});
    theme::AddParagraph(well, "file", notice->file.string(), 17).Literal().Tinted(theme::NAVY);
    theme::AddButton(card, "continue", Tr("TXT_SAVES_OK"))
        .Wide(232)
        .OnTap(this, &SavesNoticePopup::CALLBACK_BUTTON_Close);
    *told = true;
    _popup->OpenGuarded();
}

void SavesNoticePopup::CALLBACK_BUTTON_Close() {
    _popup->Close().OnComplete(this, [this] { SetVisible(false); });
}

} // namespace game
