/*
 * Ties the Play and Stickers tabs to what they open. At creation each component hands its tab the
 * actions to run when it is chosen, and the Stickers one also when it is left. The Stickers tab
 * serves one of two features, and ShowsMissions picks which for its look, badge and page alike.
 */
#include "home/footer/HomeTabs.h"

#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/state/GameStateController.h"
#include "home/footer/FooterController.h"
#include "home/play/HomePlay.h"
#include "home/ports/HomeNavigationPort.h"
#include "platform_bridge/SDKManager.h"
#include "ui_toolkit/theme/Pictures.h"

namespace game {

using OptimizationHelper::HasPlayed;

void PlayFooterButton::OnCreate() {
    FooterButton& tab = _footerController->Button(FooterButtonType::Play);
    // The direction is ignored and no unselect action is given, since the home has no page to
    // slide.
    tab.SetNavigationAction([this](int /*dir*/) { CALLBACK_BUTTON_Open(); });
    // FooterController::Select calls this when Play is pressed while already chosen.
    _footerController->_playAction = [this] { CALLBACK_BUTTON_AlreadySelected(); };
}

void PlayFooterButton::CALLBACK_BUTTON_Open() {
    // The state changes first, so the interstitial is asked for with Home already current.
    GameStateController::Instance()->SetCurrentState(GameState::Home);
    SDKManager::ShowLevelUpInterstitial();
}

void PlayFooterButton::CALLBACK_BUTTON_AlreadySelected() {
    _homePlay->CALLBACK_BUTTON_Play();
}

// Read afresh at each use, so its answer must hold between OnEnable and OnDisable, and between
// Open and Close; otherwise the unsubscribing or closing would go to the other feature.
bool StickerCollectionsFooterButton::ShowsMissions() const {
    return Configs().dailyMissionsConfig.IsEnabled;
}

void StickerCollectionsFooterButton::OnCreate() {
    FooterButton& tab = *_footerButton;
    tab.SetNavigationAction([this](int dir) { CALLBACK_BUTTON_Open(dir); });
    tab.SetUnselectAction([this](int dir) { CALLBACK_BUTTON_Close(dir); });
    const StickersTabPort& port = StickersTabPort::Get();
    // Enabled missions claim the tab even before their first appearance: it is then locked, and
    // does not fall back to the stickers.
    if (ShowsMissions()) {
        // A tab whose page is not in the game stays locked, whatever the count.
        if (HasPlayed(Configs().dailyMissionsConfig.FirstTimeAppearance) && port.HasDailyMissions()) {
            tab.SetTitle(Tr("任务"));
            tab.SetIcon(theme::Emoji("📋"));
            // Sets the badge's first state; later changes come through the subscription made in
            // OnEnable.
            tab.ShowNotification(port.IsMissionReady());
            return;
        }
        tab.Lock();
        return;
    }
    // The switch, the first appearance and the presence of the album must all agree, else the tab
    // falls through to the lock.
    if (FeatureManager::Config().StickerCollections &&
        HasPlayed(Configs().stickerCollectionsConfig.FirstTimeAppearLevel) && port.HasStickerCollections()) {
        tab.SetTitle(Tr("贴纸"));
        tab.SetIcon(theme::Emoji("🏷️"));
        tab.ShowNotification(port.HasNewSticker());
        return;
    }
    tab.Lock();
}

void StickerCollectionsFooterButton::OnEnable() {
    const std::string_view id = ShowsMissions() ? badge::DAILY_MISSION : badge::NEW_STICKER;
    NotificationListener::Subscribe(id, this, [this](bool show) { _footerButton->ShowNotification(show); });
}

void StickerCollectionsFooterButton::OnDisable() {
    NotificationListener::Unsubscribe(ShowsMissions() ? badge::DAILY_MISSION : badge::NEW_STICKER, this);
}

void StickerCollectionsFooterButton::CALLBACK_BUTTON_Open(int dir) {
    SDKManager::ShowLevelUpInterstitial();
    if (ShowsMissions()) {
        StickersTabPort::Get().ShowDailyMissions(dir);
    } else {
        StickersTabPort::Get().ShowStickerCollections(dir);
    }
}

void StickerCollectionsFooterButton::CALLBACK_BUTTON_Close(int dir) {
    if (ShowsMissions()) {
        StickersTabPort::Get().CloseDailyMissions(dir);
    } else {
        StickersTabPort::Get().HideStickerCollections(dir);
    }
}

} // namespace game
