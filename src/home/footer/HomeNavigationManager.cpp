/*
 * Reacts to game state changes in two ways: one component picks a page to open when the home is
 * visible, the other switches a list of objects on and off with the home. The first asks the
 * features through HomeNavigationPort and acts through the footer's tabs or the port itself. Both
 * listen only while enabled.
 */
#include "home/footer/HomeNavigationManager.h"

#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/state/GameStateController.h"
#include "home/footer/FooterController.h"
#include "home/ports/HomeNavigationPort.h"

namespace game {

using OptimizationHelper::HasPlayed;

void HomeNavigationManager::OnEnable() {
    GameStateController::Instance()->OnGameStateChange.Connect(this, &HomeNavigationManager::Check);
}

void HomeNavigationManager::OnDisable() {
    if (GameStateController* state = GameStateController::Instance()) {
        state->OnGameStateChange.Disconnect(this);
    }
}

void HomeNavigationManager::Check() {
    if (!GameStateController::Instance()->IsHomeVisible()) {
        return;
    }
    HomeNavigationPort& features = HomeNavigationPort::Get();
    // A seasonal event that took the home holds back the pages alone; the two calls below run
    // either way, and also after a page has opened.
    if (!features.SeasonalEventTookHome()) {
        OpenPage();
    }
    features.SpecialMapOnHomeShown();
    features.HoleBellyOnHomeShown();
}

/// At most one page opens; the others wait for a later check, which every return to Home brings.
bool HomeNavigationManager::OpenPage() {
    // The order of the tests is the priority, and the first that passes returns. A locked tab
    // fails its test, so the next candidate gets its turn.
    HomeNavigationPort& features = HomeNavigationPort::Get();
    const FeatureConfiguration& switches = FeatureManager::Config();
    const ConfigItems& items = Configs();
    if (items.mainMenuV2.CharactersUnlockingAutoNavigation && !OptimizationHelper::IsStarRoadEnabled() &&
        switches.CharactersUnlocking && HasPlayed(items.charactersUnlocking.FirstTimeAppearance) &&
        features.CharactersPopupNeedsShowing() && !_footer->Button(FooterButtonType::Holes).IsLocked()) {
        // Recorded before the press, so that the mark is in place by the time the press handler
        // runs.
        features.MarkCharactersStandardUnlock();
        _footer->Button(FooterButtonType::Holes).CALLBACK_BUTTON_OnButtonPressed();
        return true;
    }
    // The count of games played this session keeps the worlds from opening before the player has
    // finished or started a first game since launch.
    if (items.mainMenuV2.WorldsAutoNavigation && switches.WorldsShop &&
        HasPlayed(items.worldsShopConfig.FirstTimeAppearance) && features.WorldsShopNeedsShowing() &&
        PlayerData::Instance().CurrentSessionPlayedGamesCount > 0 &&
        !_footer->Button(FooterButtonType::Worlds).IsLocked()) {
        _footer->Button(FooterButtonType::Worlds).CALLBACK_BUTTON_OnButtonPressed();
        return true;
    }
    if (switches.StickerCollections && HasPlayed(items.stickerCollectionsConfig.FirstTimeAppearLevel) &&
        features.StickersPackReady() && GameStateController::Instance()->IsHomeVisible() &&
        !_footer->Button(FooterButtonType::Stickers).IsLocked()) {
        features.ShowStickersPackOpening();
        return true;
    }
    if (OptimizationHelper::IsStarRoadEnabled()) {
        if (features.StarRoadNeedsShowing()) {
            features.ShowStarRoad();
            return true;
        }
        // Reached when no page had to open, so the road's button is brought up to date instead.
        features.RefreshStarRoadButton();
    }
    return false;
}

void ShowInHome::OnEnable() {
    GameStateController::Instance()->OnGameStateChange.Connect(this, &ShowInHome::Check);
}

void ShowInHome::OnDisable() {
    if (GameStateController* state = GameStateController::Instance()) {
        state->OnGameStateChange.Disconnect(this);
    }
}

void ShowInHome::Check() {
    const bool home = GameStateController::Instance()->IsHomeVisible();
    // Do not list this component's own object or a parent of it: hiding that would disable the
    // component, disconnect it, and leave nothing to show the objects again. Empty references are
    // skipped.
    for (const auto& object : gos) {
        if (object) {
            object->SetActive(home);
        }
    }
}

} // namespace game
