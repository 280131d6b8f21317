/*
 * Brings a timed match from its creation to the moment play begins. Build makes the clock,
 * GameInit winds it and notes whether this is the onboarding map, and Load then places the player,
 * the bots and the opening screen in that order. Load branches on the onboarding flag, so GameInit
 * has to come before it. On the onboarding map Load places no bots; KeepEnemiesBelow brings them
 * in once a high enough level is passed to it.
 */
#include "match/flow/defaultgame/GameManager.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/StringDatabase.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/services/App.h"
#include "foundation/services/ServiceLocator.h"
#include "match/core/boosters/BuffsController.h"
#include "match/core/bots/HoleAIController.h"
#include "match/core/bots/TimerBots.h"
#include "match/core/hole/Hole.h"
#include "match/core/maps/Map.h"
#include "match/core/ports/RanksPort.h"
#include "match/flow/rules/Lineup.h"
#include "match/flow/rules/MatchClock.h"
#include "match/flow/scenario/LeaderboardScenarioManager.h"
#include "match/flow/start_popup/UIGameStartBuffs.h"
#include "match/flow/start_popup/UIGameStartPopup.h"

namespace game::defaultgame {

using namespace engine;

namespace {

constexpr int ONBOARDING_SECONDS = 60;
constexpr int ONBOARDING_BOT_LEVEL = 3;

// Onboarding replaces the configured length with 60 seconds, and sets the half-time mark to 0 if
// OnboardingLevel is on. Everything else stays as configured.
MatchClock::Rules ClockRules(bool isOnboarding) {
    MatchClock::Rules rules = MatchClock::ConfiguredRules();
    if (isOnboarding) {
        rules.seconds = ONBOARDING_SECONDS;
        rules.halfTimeAt = FeatureManager::Config().OnboardingLevel ? 0 : rules.halfTimeAt;
    }
    return rules;
}

/// Seven times in ten the gentler of the two.
template <class Gentler, class Tougher>
void AddEither(Hole& bot) {
    if (Random::Value() <= 0.7f) {
        bot.Object().Add<Gentler>();
    } else {
        bot.Object().Add<Tougher>();
    }
}

// In the event mode each bot gets the same controller, whatever its rank.
void InitializeBotController(Hole& bot, int rank) {
    const int ranks = RanksPort::Get().RankCount();
    if (GameModeManager::Instance->IsModeEvent()) {
        bot.Object().Add<BotTimerEvent>();
    } else if (rank < ranks / 3) {
        AddEither<BotTimerEasy, BotTimerHard>(bot);
    } else if (rank > ranks / 6) {
        AddEither<BotTimerHard, BotTimerExtreme>(bot);
    } else {
        AddEither<BotTimerMedium, BotTimerHard>(bot);
    }
}

// With the reborn AI enabled the rank plays no part; otherwise it goes on to
// InitializeBotController.
void InitializeAI(Hole& bot, int rank) {
    if (Configs().rebornAIConfig.IsEnable()) {
        bot.Object().Add<HoleAIController>();
    } else {
        InitializeBotController(bot, rank);
    }
}

/// The one that the player's hole shows.
int PlayerRank() {
    const RanksPort& ranks = RanksPort::Get();
    return OptimizationHelper::IsStarRoadEnabled() ? ranks.CurrentCrownRankIndex() : ranks.CachedRank();
}

// The location is the group's name and the point's, joined by a slash, so that equally named
// points of different groups stay apart in the reports.
void ReportSpawn(const std::string& location) {
    const std::string& map = MapManager::Instance->CurrentMap().id;
    OptimizationCustomEventTrackerWrapper::TrackCustomEvent(
        "player_spawned",
        {{"level", ServiceLocator::GetGameCount()}, {"map", map}, {"spawn_location", location}}, false);
    Log::Info("[player_spawned] map: {} spawn_location: {}", map, location);
}

} // namespace

void GameManager::Build() {
    _clock = Object().Add<MatchClock>(*this);
}

void GameManager::OnCreate() {
    InstanceMode = this;
    // App::Instance is tested first, so without an App the scenario stays empty, just as it does
    // with the setting off.
    ModeGameManager::OnCreate();
    // Before GameInit counts this game, so that the bots are as strong as the games played so far say.
    if (App::Instance && Configs().dynamicLeaderboardConfig.IsEnabled) {
        LeaderboardScenarioManager scenarios;
        scenarios.Initialize(PLAYER_ID, MapManager::Instance->CurrentMap().gameScene, BOT_COUNT,
                             Configs().gameDurationConfig.GameDurationInSeconds);
        _leaderboardScenario = scenarios.GetScenario();
    }
}

void GameManager::GameInit() {
    // Set before the clock is wound, since ClockRules takes it as its argument, and kept in a
    // field because Load needs it too.
    _isOnboarding = MapManager::Instance->CurrentMap().gameScene == MapManager::ONBOARDING;
    ModeGameManager::GameInit();
    _clock->Wind(ClockRules(_isOnboarding));
}

// The player has to be placed before the bots, as InitializePlayer gives the rank they are matched
// to. The last step is started and not awaited, so Load ends while the popup or the countdown is
// still running.
Routine GameManager::Load() {
    co_await LoadMap();
    co_await Seconds(1);
    const SpawnGroup group = ChooseSpawnGroup(!_isOnboarding);
    const int crownRank = InitializePlayer(group);
    const SkinList skins = _isOnboarding ? SkinList() : InitializeBots(group.points, crownRank);
    // Behind the loading panel, where no hole can yet have taken a chest that is not in play.
    GameModeManager::Instance->IsModeEvent() ? EventGame::ProcessEventGameInit() : DisableEventObjects();
    co_await FinishLoading();
    const bool sellsBoosters = Configs().rebornBoostersConfig.IsEnable();
    StartRoutine(sellsBoosters ? OpenRebornStartPopup(skins) : CountDown(), Segment::LateUpdate);
}

// Takes the front point of the group, so the group must not be empty. Without the star road it
// returns 0, though the player's own hole still gets PlayerRank.
int GameManager::InitializePlayer(const SpawnGroup& group) {
    const SceneObject& point = *group.points.front();
    ReportSpawn(group.name + "/" + point.Name());
    SpawnPlayer(point, PlayerRank());
    return OptimizationHelper::IsStarRoadEnabled() ? PlayerRank() : 0;
}

SkinList GameManager::InitializeBots(const SpawnPoints& points, int crownRank) {
    const AdaptiveDifficultyConfig& difficulty = Configs().adaptiveDifficultyConfig;
    // The two adaptive settings are independent: one changes how many bots come, the other how
    // many of them start bigger. With both off there are BOT_COUNT bots, all at level 1.
    const int wanted =
        OptimizationHelper::IsAdaptiveBotCountEnabled() ? difficulty.CurrentBotCount() : BOT_COUNT;
    const int bigger =
        OptimizationHelper::IsAdaptiveBotSizeEnabled() ? difficulty.CurrentBotWithBiggerSize() : 0;
    const SkinList skins = Lineup::GetBotsSkins();
    const std::vector<std::string> names = Lineup::GetBotsNames();
    // One point is left out because the player has taken one: 6 wanted bots on 5 points make 4.
    // Names are drawn anew for each bot, so two may share one.
    for (int i = 0; i < std::min(wanted, CountOf(points) - 1); ++i) {
        const int rank = crownRank + (OptimizationHelper::IsStarRoadEnabled() ? Random::Range(-3, 3) : 0);
        // The bot carries its own drawn rank, but its AI is set up from crownRank, so the random
        // offset does not reach the AI setup. Bots with an index below `bigger` start at level 2:
        // if that is 2, bots 0 and 1 do.
        InitializeAI(SpawnBot({i, GetLooped(skins, i), GetRandom(names), i < bigger ? 2 : 1, rank}, points),
                     crownRank);
    }
    return skins;
}

// Differs from InitializeBots in that the drawn rank also picks the controller, the reborn AI
// setting is not asked, and the adaptive count and size do not apply.
void GameManager::SpawnEnemies() {
    const SpawnPoints points = World::Find<Map>()->GetSpawnPoints(0);
    const SkinList skins = Lineup::GetBotsSkins();
    const std::vector<std::string> names = StringDatabase::NicknamePool();
    for (int i = 0; i < std::min(BOT_COUNT, CountOf(points) - 1); ++i) {
        const int rank = Lineup::DrawBotRank(PlayerRank());
        Hole& bot =
            SpawnBot({i, GetLooped(skins, i), GetRandom(names), ONBOARDING_BOT_LEVEL, rank, false}, points);
        // Starting level and cap are the same, so these bots cannot grow until KeepEnemiesBelow
        // raises the cap.
        bot.OverrideMaxLevel(ONBOARDING_BOT_LEVEL);
        InitializeBotController(bot, rank);
        bot.Object().Get<HoleController>()->StartMoving();
    }
}

void GameManager::KeepEnemiesBelow(int level) {
    // Up to level 3 there is nothing to do. A cap of level - 1 would then lie below the level the
    // bots spawn at; from level 4 on it is at least 3.
    if (level <= ONBOARDING_BOT_LEVEL) {
        return;
    }
    // A single hole means that the player is alone. The loop below then runs over the list as it
    // stands after the spawning.
    if (_currentHoles.size() == 1) {
        SpawnEnemies();
    }
    for (const auto& hole : _currentHoles) {
        if (hole->IsBot()) {
            hole->OverrideMaxLevel(level - 1);
        }
    }
}

// Takes the list by value, because the routine goes on after Load, which owns the original, has
// ended.
Routine GameManager::OpenRebornStartPopup(SkinList skins) {
    auto& popup = theme::AddCanvas(Object(), "start_popup", theme::SCREEN_ORDER)
                      .Object()
                      .AddChild<UIGameStartPopup>("popup");
    popup.Show();
    popup.Initialize(skins);
    while (!popup.IsReady()) {
        co_await Seconds(0.1f);
    }
    // The match starts under the popup, which stays for another half second. The popup is still
    // asked for the bought buffs after Hide, so hiding must not destroy it.
    GameStart();
    co_await Seconds(0.5f);
    popup.Hide();
    Object().Add<BuffsController>().Initialize(popup.Buffs().BuyedBufs());
    View().EnableIndicators();
}

} // namespace game::defaultgame
