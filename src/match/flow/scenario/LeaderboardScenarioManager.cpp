/*
 * Prepares the script for the bots' scores in a timed match and deals it out on request.
 * Initialize has to run first, as GetScenario draws from the list it fills. The scenario it adds
 * has a single phase from second 0, so one strategy covers the whole match.
 */
#include "match/flow/scenario/LeaderboardScenarioManager.h"

#include "engine/core/Collections.h"
#include "foundation/config/Configs.h"
#include "foundation/services/ServiceLocator.h"

namespace game {

using namespace engine;

namespace {

constexpr int SEASONED_GAME_COUNT = 10;
constexpr int REFRESH_SECONDS = 1;

} // namespace

void LeaderboardScenarioManager::Initialize(int playerHoleId, std::string mapName, int botCount,
                                            int gameDurationSec) {
    // Set before the strategy is made, which starts from a copy of it.
    _match = {std::move(mapName), gameDurationSec, botCount, playerHoleId};
    const DynamicLeaderboardConfig& config = Configs().dynamicLeaderboardConfig;
    // The second pair of bounds applies from a count of 10 on; 9 still gets the first.
    const bool isSeasoned = ServiceLocator::GetGameCount() >= SEASONED_GAME_COUNT;
    const float lower = isSeasoned ? config.Difficulty2LowerBound() : config.Difficulty1LowerBound();
    const float upper = isSeasoned ? config.Difficulty2UpperBound() : config.Difficulty1UpperBound();
    _scenarios.push_back(LeaderboardScenarioBuilder()
                             .NewScenario()
                             .WithPhase(0, PredefinedDifficultyStrategy(REFRESH_SECONDS, lower, upper))
                             .Build());
}

LeaderboardScenario LeaderboardScenarioManager::GetScenario() const {
    return GetRandom(_scenarios);
}

LeaderboardScenario::Strategy
LeaderboardScenarioManager::PredefinedDifficultyStrategy(int refreshSec, float lowerDifficulty,
                                                         float upperDifficulty) const {
    PredefinedBotDifficultyParams params = _match;
    params.LowerBotDifficulty = lowerDifficulty;
    params.UpperBotDifficulty = upperDifficulty;
    // Copies of the scenario share this object, so the rates it deals to the bots and its last
    // refresh hold for all of them.
    auto strategy = std::make_shared<PredefinedBotDifficulty>(refreshSec);
    strategy->Initialize(params);
    return strategy;
}

} // namespace game
