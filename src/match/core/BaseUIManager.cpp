/*
 * Leads from the end screens to the home scene through a chain of optional panels, and handles the
 * offer of extra time and the half-time break. A step that applies opens its panel and hands it
 * the next step as a callback; one that does not calls the next step at once. The flag for leaving
 * is what keeps the chain from being started twice.
 */
#include "match/core/BaseUIManager.h"

#include "engine/scene/SceneObject.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/services/ServiceLocator.h"
#include "match/core/BaseGameManager.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/core/ports/MapMissionsPort.h"

namespace game {

using namespace engine;

namespace {

constexpr int KEYS_FOR_CHESTROOM = 3;

} // namespace

void BaseUIManager::CALLBACK_BUTTON_ReloadGame() {
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    // If a milestone opens, the chain stops here and goes on from FadeToLoad when it is claimed.
    if (!OptimizationHelper::IsEndOfLevelStatsEnabled() || !OpenMilestone()) {
        FadeToLoad();
    }
}

void BaseUIManager::FadeToLoad() {
    if (OptimizationHelper::IsMissions2Enabled() && MapMissionsPort::Get().HasCurrentMissions()) {
        HideEndScreens();
        MapMissionsPort::Get().ShowEndGameMissions(Guarded(this, [this] { FadeScreenAndReload(); }));
    } else {
        FadeScreenAndReload();
    }
}

void BaseUIManager::FadeScreenAndReload() {
    // Exactly 3 keys are enough for the room; with 2 the player goes straight home.
    if (FeatureManager::Config().Chestroom && ChestroomPort::Get().KeysCount() >= KEYS_FOR_CHESTROOM) {
        ChestroomPort::Get().ShowChestroomPanel(Guarded(this, [this] { ToHome(); }));
    } else {
        ToHome();
    }
}

void BaseUIManager::ToHome() {
    ShowBlackScreen([] { BaseGameManager::Instance->LoadHome(); });
}

// No fade before these two videos: the rest of the way home follows them, and has to be seen.

void BaseUIManager::CALLBACK_BUTTON_ReloadGameWithRewarded() {
    // The flag is checked but not set: after the video the game manager calls
    // CALLBACK_BUTTON_ReloadGame, which would return at once if it were already set, and the
    // player would be stuck.
    if (!_isLeaving) {
        BaseGameManager::Instance->LoadHomeWithRewarded();
    }
}

void BaseUIManager::CALLBACK_BUTTON_ReloadGameWithRewardedGlobalLeaderboard() {
    if (!_isLeaving) {
        BaseGameManager::Instance->LoadHomeWithRewardedGlobalLeaderboard();
    }
}

void BaseUIManager::CALLBACK_BUTTON_ReloadGameWithEventGameMode() {
    // Here the flag can be set at once, because this way loads home without coming back through
    // CALLBACK_BUTTON_ReloadGame.
    if (!std::exchange(_isLeaving, true)) {
        ShowBlackScreen([] { BaseGameManager::Instance->LoadHomeWithEventGameMode(); });
    }
}

void BaseUIManager::ShowExtraTime(ExtraTimeAnswer addTimeAction, int count) {
    SetActiveIfPresent(gameHudRoot, false);
    const auto answer = [this, addTime = std::move(addTimeAction)](int seconds) {
        // With 0 seconds the match is not resumed, so the HUD stays hidden. The caller is told in
        // either case.
        if (seconds > 0) {
            SetActiveIfPresent(gameHudRoot, true);
        }
        if (addTime) {
            addTime(seconds);
        }
    };
    OpenExtraTime(Guarded(this, answer), count);
}

void BaseUIManager::WatchFSToHide() {
    if (ServiceLocator::NoHalfTimePurchased()) {
        return HideHalfTime(true);
    }
    SDKManager::ShowVideo("half_time", this, [this](bool) { HideHalfTime(true); });
}

// Without `fireEvent` just the panels close: the joystick stays as it was and the match stays
// held.
void BaseUIManager::HideHalfTime(bool fireEvent) {
    if (fireEvent) {
        SetActiveIfPresent(Joystick, true);
    }
    SetActiveIfPresent(HalfTime, false);
    SetActiveIfPresent(HalfTimeSpin, false);
    if (fireEvent) {
        BaseGameManager::Instance->HalfTimeDone();
    }
}

} // namespace game
