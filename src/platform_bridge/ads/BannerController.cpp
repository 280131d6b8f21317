/*
 * Shows or hides the banner as the game state changes. The state signal leads to Check, which
 * decides, and SetShown asks SDKManager, stores the result and tells the listeners.
 */
#include "platform_bridge/ads/BannerController.h"

#include "engine/core/Math.h"
#include "engine/platform/Screen.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/state/GameStateController.h"
#include "platform_bridge/SDKManager.h"

namespace game {

void BannerController::OnCreate() {
    Object().KeepAcrossScenes();
}

void BannerController::OnEnable() {
    // A copy from a second visit to the boot scene would show every banner twice.
    if (Instance() == this) {
        GameStateController::Instance()->OnGameStateChange.Connect(this, &BannerController::Check);
    }
}

void BannerController::OnDisable() {
    // The state controller may already be gone at shutdown.
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

void BannerController::Check() {
    const GameState state = GameStateController::Instance()->CurrentState();
    if (state == GameState::Home) {
        SetShown(FeatureManager::Config().BannerInMainMenu.IsEnabled());
    } else if (state == GameState::Loading || state == GameState::HoleBellyV2) {
        // Loading shows the banner and HoleBellyV2 hides it.
        SetShown(state == GameState::Loading);
    }
}

void BannerController::SetShown(bool shown) {
    shown ? SDKManager::ShowBanner() : SDKManager::HideBanner();
    // Stored before the signal, so that listeners asking IsBannerActive or RoomInPixels get the
    // new state.
    _isBannerActive = shown;
    OnBannerShown.Fire(shown);
}

int BannerController::RoomInPixels() {
    const BannerController* banner = Instance();
    // A height of 2340 gives 207.
    return banner && banner->IsBannerActive() ? engine::RoundToInt(ROOM_SHARE * engine::Screen::Size().y) : 0;
}

} // namespace game
