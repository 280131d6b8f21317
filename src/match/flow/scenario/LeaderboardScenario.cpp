/*
 * Finds the phase that covers a given second and passes everyone's points through its strategy.
 * The builder collects phases into one scenario and gives it away on Build, which leaves it empty
 * for the next.
 */
#include "match/flow/scenario/LeaderboardScenario.h"

namespace game {

void LeaderboardScenario::AddPhase(int startAfterSecond, Strategy strategy) {
    _scoreScenarioPhases.push_back({startAfterSecond, std::move(strategy)});
}

PointsList LeaderboardScenario::GetBotPointsList(int matchSecond, PointsList currentPoints,
                                                 int playerId) const {
    // Searches from the last phase back, which is why phases must be added in order: with starts
    // at 0 and 30, second 45 takes the later one and second 10 the earlier.
    for (auto phase = _scoreScenarioPhases.rbegin(); phase != _scoreScenarioPhases.rend(); ++phase) {
        if (phase->StartAfterSecond <= matchSecond) {
            return phase->pointsDistributionStrategy->RecalculatePoints(std::move(currentPoints), playerId,
                                                                        matchSecond);
        }
    }
    return currentPoints;
}

LeaderboardScenarioBuilder& LeaderboardScenarioBuilder::NewScenario() {
    _scenario = {};
    return *this;
}

LeaderboardScenarioBuilder& LeaderboardScenarioBuilder::WithPhase(int fromMatchSecond,
                                                                  LeaderboardScenario::Strategy strategy) {
    _scenario.AddPhase(fromMatchSecond, std::move(strategy));
    return *this;
}

} // namespace game
