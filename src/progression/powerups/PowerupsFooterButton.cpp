/*
 * Ties a footer tab to the power-up upgrade page: selecting the tab opens the page, leaving it
 * closes the page, and a badge follows the upgrade notification. The tab's actions and first badge
 * are set once on creation, while the subscription lasts from enabling to disabling.
 */
#include "progression/powerups/PowerupsFooterButton.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/notifications/NotificationListener.h"
#include "foundation/state/GameState.h"
#include "platform_bridge/SDKManager.h"
#include "progression/powerups/UpgradablePowerupsController.h"
#include "progression/powerups/UpgradablePowerupsPopupController.h"

namespace game {

void PowerupsFooterButton::OnCreate() {
    FooterButton& tab = *_footerButton;
    tab.SetNavigationAction([this](int dir) { CALLBACK_BUTTON_Open(dir); });
    tab.SetUnselectAction([this](int dir) { CALLBACK_BUTTON_Close(dir); });
    // A tab whose page is not in this home stays locked, whatever the count.
    if (OptimizationHelper::IsUpgradablePowerupsEnabled() && UpgradablePowerupsPopupController::Instance) {
        // Sets the badge's first state from the current balance of upgrades; later changes arrive
        // through the subscription made in OnEnable.
        tab.ShowNotification(UpgradablePowerupsController::CanUpgrade());
    } else {
        tab.Lock();
    }
}

void PowerupsFooterButton::OnEnable() {
    // Remembered rather than asked again in OnDisable, so that a switch changed in between cannot
    // leave a subscription behind.
    _subscribed = OptimizationHelper::IsUpgradablePowerupsEnabled();
    if (_subscribed) {
        NotificationListener::Subscribe(badge::POWERUP_UPGRADABLE, this,
                                        [this](bool show) { _footerButton->ShowNotification(show); });
    }
}

void PowerupsFooterButton::OnDisable() {
    // Reads and clears the flag in one step, so a second call does nothing.
    if (std::exchange(_subscribed, false)) {
        NotificationListener::Unsubscribe(badge::POWERUP_UPGRADABLE, this);
    }
}

void PowerupsFooterButton::CALLBACK_BUTTON_Open(int dir) {
    if (UpgradablePowerupsPopupController::Instance) {
        UpgradablePowerupsPopupController::Instance->Show(GameState::Home, dir);
    }
    // Asked for on each opening, after the page has been told to show.
    SDKManager::ShowLevelUpInterstitial();
}

void PowerupsFooterButton::CALLBACK_BUTTON_Close(int dir) {
    if (UpgradablePowerupsPopupController::Instance) {
        UpgradablePowerupsPopupController::Instance->CALLBACK_BUTTON_Close(dir);
    }
}

} // namespace game
