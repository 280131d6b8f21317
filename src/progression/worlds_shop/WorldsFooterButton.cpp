/*
 * Ties a footer tab to the worlds shop by handing the footer button two callbacks, one for opening
 * and one for closing, which pass the slide direction on. The badge has two sources: OnStart sets
 * it from the present state, and the NEW_WORLD subscription, held while the component is enabled,
 * changes it afterwards. With the shop switched off in OptimizationHelper, the tab is locked and
 * gets neither.
 */
#include "progression/worlds_shop/WorldsFooterButton.h"

#include "foundation/features/OptimizationHelper.h"
#include "foundation/notifications/NotificationListener.h"
#include "home/footer/FooterButton.h"
#include "platform_bridge/SDKManager.h"
#include "progression/worlds_shop/WorldPopupController.h"

namespace game {

void WorldsFooterButton::Build() {
    _footerButton = Object().Get<FooterButton>();
    _footerButton->SetNavigationAction([this](int dir) { CALLBACK_BUTTON_Open(dir); });
    _footerButton->SetUnselectAction([this](int dir) { CALLBACK_BUTTON_Close(dir); });
}

void WorldsFooterButton::OnStart() {
    if (!OptimizationHelper::IsWorldShopEnabled()) {
        _footerButton->Lock();
        return;
    }
    const WorldPopupController* shop = WorldPopupController::Instance.Get();
    // The index is -1 when no map can be bought. Without a shop instance the first half already
    // decides, and the badge shows.
    _footerButton->ShowNotification(!shop || WorldPopupController::IndexOfFirstPurchasableMap() != -1);
}

void WorldsFooterButton::OnEnable() {
    if (OptimizationHelper::IsWorldShopEnabled()) {
        NotificationListener::Subscribe(badge::NEW_WORLD, this,
                                        [this](bool show) { _footerButton->ShowNotification(show); });
    }
}

void WorldsFooterButton::OnDisable() {
    NotificationListener::Unsubscribe(badge::NEW_WORLD, this);
}

void WorldsFooterButton::CALLBACK_BUTTON_Open(int dir) {
    if (WorldPopupController* shop = WorldPopupController::Instance.Get()) {
        shop->Show(dir);
    }
    SDKManager::ShowLevelUpInterstitial();
}

void WorldsFooterButton::CALLBACK_BUTTON_Close(int dir) {
    if (WorldPopupController* shop = WorldPopupController::Instance.Get()) {
        shop->CALLBACK_BUTTON_Close(dir);
    }
}

} // namespace game
