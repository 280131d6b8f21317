/*
 * Ties the reward bubble to two signals, the game state and the bubble's pop. On enable it loads
 * two thresholds from the config, subscribes and evaluates the current state; after that a state
 * change either hides the bubble or asks CanShow whether the game count has reached the next
 * offer. A pop stores the game count, from which the next interval is measured. This progress is
 * kept in Preferences, so it outlasts the component.
 */
#include "home/bubble/RandomRewardBubbleController.h"

#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/bubble/FloatingRewardBubble.h"

namespace game {

using namespace engine;

void RandomRewardBubbleController::OnEnable() {
    if (!Instance) {
        Instance = this;
    }
    if (!FeatureManager::Config().BubbleReward) {
        Hide();
        return;
    }
    const BubbleRewardConfig& config = Configs().bubbleRewardConfig;
    Initialize(config.FirstTimeAppearLevel, config.AppearLevelInterval);
    _bubble->Popped.Connect(this, &RandomRewardBubbleController::OnBubblePopped);
    GameStateController::Instance()->OnGameStateChange.Connect(
        this, &RandomRewardBubbleController::OnGameStateChange);
    _listening = true;
    // The signal reports changes, so the state already in force is evaluated by hand.
    OnGameStateChange();
}

void RandomRewardBubbleController::OnDisable() {
    // The flag is still false when OnEnable left early with the feature off, and then there is
    // nothing to disconnect.
    if (std::exchange(_listening, false)) {
        GameStateController::Instance()->OnGameStateChange.Disconnect(this);
        _bubble->Popped.Disconnect(this);
    }
}

void RandomRewardBubbleController::Initialize(int firstTimeAppearLevel, int appearLevelInterval) {
    _firstTimeAppearLevel = firstTimeAppearLevel;
    _appearLevelInterval = appearLevelInterval;
}

void RandomRewardBubbleController::OnGameStateChange() {
    if (!GameStateController::Instance()->IsHomeVisible()) {
        Hide();
        return;
    }
    TryShow(ServiceLocator::GetGameCount());
}

void RandomRewardBubbleController::Hide() {
    _bubble->Hide();
}

void RandomRewardBubbleController::TryShow(int level) {
    if (!CanShow(level)) {
        Hide();
        return;
    }
    _bubble->Show(GetValue());
    OptimizationCustomEventTrackerWrapper::TrackShowEvent("bubble_reward", true);
}

// Not a plain query: the first call at or past the first level writes the active flag, and from
// then on the interval decides. With an interval of 5 and a last pop at 20, it is false at 24 and
// true at 25.
bool RandomRewardBubbleController::CanShow(int level) {
    if (IsActive()) {
        return level - LastAppearLevel() >= _appearLevelInterval;
    }
    if (level < _firstTimeAppearLevel) {
        return false;
    }
    Preferences::SetInt(IsActiveKey, 1);
    Preferences::Save();
    return true;
}

int RandomRewardBubbleController::GetValue() const {
    return Configs().bubbleRewardConfig.XpAmount;
}

bool RandomRewardBubbleController::IsActive() {
    return Preferences::GetInt(IsActiveKey) == 1;
}

int RandomRewardBubbleController::LastAppearLevel() {
    return Preferences::GetInt(LastAppearLevelKey);
}

void RandomRewardBubbleController::OnBubblePopped() {
    Preferences::SetInt(LastAppearLevelKey, ServiceLocator::GetGameCount());
    Preferences::Save();
}

} // namespace game
