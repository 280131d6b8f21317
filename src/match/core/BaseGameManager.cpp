/*
 * Carries a match from initialisation to its end and on to the next scene. Holes and falling
 * objects are kept in lists with an index beside them, by player id or by address, and list and
 * index must change together. GameInit sets the baseline that the score is measured from,
 * GameStart counts the offers and arms the starter, and GameEnd reports the result while the
 * player's hole is still there. The doubled reward and the replay share one flag, so that the
 * first request wins; the former hands back to the UI manager, the latter loads its scene
 * directly.
 */
#include "match/core/BaseGameManager.h"

#include "engine/core/Collections.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/AnalyticsController.h"
#include "foundation/analytics/CustomEventsTokensStorage.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/StringDatabase.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/offline/FlightModeController.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/services/App.h"
#include "foundation/services/KavrinServiceLocator.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/state/GameStateController.h"
#include "foundation/triggers/TriggerManager.h"
#include "host/sdk/Toruvan.h"
#include "match/core/BaseUIManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/ports/AchievementsPort.h"
#include "match/core/ports/DailyMissionsPort.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/core/ports/RanksPort.h"
#include "match/core/powerups/HolePowerUps.h"
#include "match/core/powerups/PowerUpManager.h"
#include "platform_bridge/tickets/RvButtonBase.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view NEXT_TIP_KEY = "TIPS";
constexpr std::string_view CACHED_TIP_KEY = "CACHED_TIP";
constexpr float STARTER_DELAY = 1.2f;
constexpr int HOME_SCENE = 1;
constexpr int HOME_V2_SCENE = 2;

// The saved index runs one ahead and stops at the size of the list. With 3 tips, stored values 0,
// 1 and 2 give each in turn, the last of them saves 3, and from then on the pick is random and
// nothing more is written. A negative value, or one left beyond a list that has become shorter,
// leads to the random pick too.
std::string TakeNextTip() {
    const int next = Preferences::GetInt(NEXT_TIP_KEY);
    if (next < 0 || next >= CountOf(StringDatabase::LIST_TIPS)) {
        return std::string(GetRandom(StringDatabase::LIST_TIPS));
    }
    Preferences::SetInt(NEXT_TIP_KEY, next + 1);
    return std::string(StringDatabase::LIST_TIPS[next]);
}

/// The controller owns both actions: were it the match, leaving while offline would stop time for good.
void PauseWhileOffline() {
    if (FlightModeController* flightMode = FlightModeController::Instance.Get()) {
        flightMode->RegisterToInGameDisconnection(
            flightMode, [] { Time::SetScale(0); }, [] { Time::SetScale(1); });
    }
}

int CountExtraTimeOffers() {
    const ConfigItems& configs = Configs();
    if (MapManager::Instance->CurrentMap().gameScene == MapManager::ONBOARDING ||
        !configs.extraTimeConfig.ExtraTimeEnabled) {
        return 0;
    }
    // When this config is on, its amount is final: neither the triggers nor SecondExtraTime is
    // consulted.
    if (configs.rebornExtraTimeConfig.IsEnable()) {
        return configs.rebornExtraTimeConfig.ShowAmount();
    }
    if (!TriggerManager::ShouldTrigger(configs.extraTimeTriggers, 0)) {
        return 0;
    }
    return FeatureManager::Config().SecondExtraTime ? 2 : 1;
}

/// Only the counts that have a token are reported.
void TrackMatchCountCustomEvent() {
    // The count is part of the name, so a count of 10 looks up "match_completed_10".
    const std::string name = "match_completed_" + std::to_string(ServiceLocator::GetGameCount());
    if (const auto token = CustomEventsTokensStorage::GetEventToken(name)) {
        Toruvan::TrackCustomEvent(*token, {}, {},
                                  {AnalyticsProvider::KavrinAnalytics, AnalyticsProvider::Adjust});
    }
}

void ReportCollected(DailyMissionKey key, int count) {
    if (count > 0) {
        DailyMissionsPort::Get().Report(key, count);
    }
}

} // namespace

Hole* BaseGameManager::CurrentHole() const {
    return _currentHole.Get();
}

Hole* BaseGameManager::HoleWithId(int playerId) const {
    const auto found = _currentHoleDictionary.find(playerId);
    return found == _currentHoleDictionary.end() ? nullptr : found->second.Get();
}

void BaseGameManager::AddHole(Hole& hole) {
    _currentHoles.emplace_back(hole);
    // A second hole with the same id would take the first one's place here while both stayed in
    // the list, so ids have to be unique within a match.
    _currentHoleDictionary[hole.PlayerId()] = hole;
    if (hole.IsLocalPlayer()) {
        _currentHole = hole;
    }
}

void BaseGameManager::AddFallingObject(FallingObjectBehaviour& fob) {
    // The size is read before the append, because it is the index that the new entry is about to
    // get.
    _fallingObjectSlots[&fob] = _currentFallingObjects.size();
    _currentFallingObjects.emplace_back(fob);
}

// Fills the gap with the last entry instead of shifting the rest. From A, B, C, D, removing B
// frees slot 1: D is copied there, its slot changes from 3 to 1, and the tail is dropped. When D
// itself is removed, its slot has already been extracted, so the lookup finds nothing to correct
// and only the tail goes. An object that is not registered changes nothing, so a repeated call
// does no harm. The order of the list is not kept.
void BaseGameManager::RemoveFallingObject(const FallingObjectBehaviour* fob) {
    const auto slot = _fallingObjectSlots.extract(fob);
    if (!slot) {
        return;
    }
    _currentFallingObjects[slot.mapped()] = _currentFallingObjects.back();
    if (const auto moved = _fallingObjectSlots.find(_currentFallingObjects.back().Get());
        moved != _fallingObjectSlots.end()) {
        moved->second = slot.mapped();
    }
    _currentFallingObjects.pop_back();
}

void BaseGameManager::OnPhysicsTick() {
    Physics::Step();
}

void BaseGameManager::GameInit() {
    PauseWhileOffline();
    Input::SetMultiTouch(true);
    KavrinServiceLocator::Analytics->GameStart();
    // That has counted this game, which may be the one that opens the star road.
    ScoreCumulatedBefore =
        OptimizationHelper::IsStarRoadEnabled() ? RanksPort::Get().TotalCrowns() : PlayerData::Instance().xp;
    _hasGameLoaded = _hasGameStarted = _hasGameEnded = false;
}

void BaseGameManager::GameStart() {
    ExtratimeShowAmountMax = ExtraTimeShowAmount = CountExtraTimeOffers();
    if (PowerUpManager::starter != PowerUpType::None) {
        // The starter is read and cleared when the delay runs out, not when it is set, so each one
        // is granted once and the next match does not start with it again.
        After(STARTER_DELAY, [] { PowerUpManager::Grant(std::exchange(*PowerUpManager::starter, {})); });
    }
}

// Needs the player's hole, which is used here and in ReportScore without a check. The coins and
// gems go to the daily missions as totals of the whole match, so a second call would report them
// again.
void BaseGameManager::GameEnd(bool eaten, int position) {
    Input::SetMultiTouch(false);
    SoundManager::MuteAmbientalSound();
    SoundManager::MuteMovingSound();
    ReportScore(eaten, position);
    _currentHole->references.powerUpSet->HideFields();
    if (!eaten) {
        SoundManager::PlaySound("Level_Complete");
    }
    GameStateController::Instance()->SetCurrentState(GameState::EndGame);
    ReportCollected(DailyMissionKey::EatCoins, coinsCollected);
    ReportCollected(DailyMissionKey::EatGems, gemsCollected);
    TrackMatchCountCustomEvent();
}

void BaseGameManager::ReportScore(bool eaten, int position) {
    const int points = _currentHole->Points();
    KavrinServiceLocator::Analytics->GameEnd(!eaten, points, _killCount, position);
    // This total grows over many matches, so the sum stays at the limit of the type instead of
    // wrapping round to a negative score.
    PlayerData::Instance().scoreInBelly = SaturatingAdd(PlayerData::Instance().scoreInBelly, points);
    HoleBellyPort::Get().TrackAdditionalScore(points, MapManager::Instance->CurrentMap().id);
}

void BaseGameManager::RewardAds(bool complete) {
    if (complete) {
        // The reward is emptied as it is paid, so a second completed answer adds 0. An answer that
        // is not complete leaves it untouched.
        RanksPort::Get().AddXpReward(std::exchange(_reward, 0), "global_leaderboard", 0);
    }
}

void BaseGameManager::ActivateSpeedPowerup() {
    if (_currentHole) {
        _currentHole->SetSpeedMultiplier(
            static_cast<float>(Configs().upgradablePowerupsConfig.SpeedMultiplier));
    }
}

void BaseGameManager::DisableSpeedPowerup() {
    if (_currentHole) {
        _currentHole->SetSpeedMultiplier(1);
    }
}

// A cached tip is used up by the call that returns it, and that call ignores `cacheTip`. So a call
// with true takes tip 4 and keeps it, the next returns tip 4 again, and the one after that takes
// tip 5. The index moves on when a tip is first taken, not when it is repeated.
std::string BaseGameManager::GetRandomTips(bool cacheTip) {
    if (Preferences::HasKey(CACHED_TIP_KEY)) {
        std::string cached = Preferences::GetString(CACHED_TIP_KEY);
        Preferences::DeleteKey(CACHED_TIP_KEY);
        return cached;
    }
    std::string tip = TakeNextTip();
    if (cacheTip) {
        Preferences::SetString(CACHED_TIP_KEY, tip);
    }
    return tip;
}

void BaseGameManager::DisableEventObjects() {
    for (const char* tag : {"EventPositions", "EventItems"}) {
        if (const SceneObject* group = World::FindByTag(tag)) {
            // The children are switched off and the group itself is left as it is. A map without
            // one of the tags is simply passed over.
            for (SceneObject* child : group->Children()) {
                child->SetActive(false);
            }
        }
    }
}

void BaseGameManager::LoadHome() {
    SceneLoader::LoadScene(OptimizationHelper::IsMainMenuV2Enabled() ? HOME_V2_SCENE : HOME_SCENE);
}

void BaseGameManager::LoadHomeWithRewarded() {
    DoubleRewardAndGoHome(AnalyticsController::RV_Double_XP);
}

void BaseGameManager::LoadHomeWithRewardedGlobalLeaderboard() {
    DoubleRewardAndGoHome(AnalyticsController::RV_GlobalLeaderboardDouble_XP);
}

void BaseGameManager::DoubleRewardAndGoHome(const char* placement) {
    // Set before the video is asked for, so that a second press while it loads or plays cannot pay
    // twice. It is not cleared again, even if the video fails; the replay checks the same flag.
    if (std::exchange(_hasAskedForPayment, true)) {
        return;
    }
    const auto settle = [this](bool complete) {
        // Pays before the way home begins, since that ends in loading another scene. The way home
        // is taken whether or not the reward was paid.
        RewardAds(complete);
        BaseUIManager::BaseInstance->CALLBACK_BUTTON_ReloadGame();
    };
    ProcessRvWithTickets(settle, placement);
}

void BaseGameManager::LoadHomeWithGetBiggerABTest() {
    if (std::exchange(_hasAskedForPayment, true)) {
        return;
    }
    const auto replay = [](bool complete) {
        // The last match's power-up must not come along: were it Bigger, the video would not be needed.
        PowerUpManager::CurrentPowerUp = PowerUpType::None;
        // Assigned either way, so that an unfinished video still replays the match, at the usual
        // size, and a big start from earlier does not linger.
        App::Instance->enableBigStart = complete;
        AchievementsPort::Get().ResetTemporaryData();
        GameStateController::Instance()->SetCurrentState(GameState::Loading);
        // Looks up the scene that is running now, so the same map is loaded again.
        SceneLoader::LoadScene(SceneManager::IndexOf(World::MainScene().Name()));
    };
    ProcessRvWithTickets(replay, AnalyticsController::RV_Get_Revenge);
}

void BaseGameManager::LoadHomeWithEventGameMode() {
    // Does not consult the payment flag; the UI manager's button guards against a second press.
    // The current mode is remembered only for a completed video, but home is loaded in both cases.
    SDKManager::ShowVideo(AnalyticsController::RV_Get_Game_Mode, this, [this](bool complete) {
        if (complete) {
            GameModeManager::Instance->EventPreviousMode = &GameModeManager::Instance->CurrentMode();
        }
        LoadHome();
    });
}

void BaseGameManager::ProcessRvWithTickets(AdAnswer onComplete, const std::string& rewardedType) {
    RvButtonBase::HandleRvAtOnce(this, std::move(onComplete), rewardedType);
}

void BaseGameManager::KillPlayer() {
    // The cheats can be called before the map has loaded, when there is no hole yet.
    if (_currentHole) {
        _currentHole->Die(true);
    }
}

void BaseGameManager::MaxPlayerSize() {
    if (_currentHole) {
        _currentHole->SetLevel(Hole::HOLE_LEVEL_MAX);
    }
}

void BaseGameManager::MinPlayerSize() {
    if (_currentHole) {
        _currentHole->SetLevel(Hole::HOLE_LEVEL_MIN);
    }
}

} // namespace game
