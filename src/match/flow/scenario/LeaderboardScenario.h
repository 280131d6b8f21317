#pragma once

#include "match/flow/scenario/PointsDistributionStrategyBase.h"

#include <memory>
#include <utility>

namespace game {

/// A script for the bots' scores over one match: which strategy applies from which second on. Copies share
/// their strategies, and so what those remember.
class LeaderboardScenario {
public:
    using Strategy = std::shared_ptr<PointsDistributionStrategyBase>;

    /// In the order of their starts.
    void AddPhase(int startAfterSecond, Strategy strategy);
    /// Everyone's points as they should be, in any order. Before the first phase they are left alone.
    PointsList GetBotPointsList(int matchSecond, PointsList currentPoints, int playerId) const;

private:
    struct ScenarioPhase {
        int StartAfterSecond;
        Strategy pointsDistributionStrategy;
    };

    std::vector<ScenarioPhase> _scoreScenarioPhases;
};

class LeaderboardScenarioBuilder {
public:
    LeaderboardScenarioBuilder& NewScenario();
    LeaderboardScenarioBuilder& WithPhase(int fromMatchSecond, LeaderboardScenario::Strategy strategy);
    LeaderboardScenarioBuilder& ThenPhase(int fromMatchSecond, LeaderboardScenario::Strategy strategy) {
        return WithPhase(fromMatchSecond, std::move(strategy));
    }
    LeaderboardScenario Build() { return std::exchange(_scenario, {}); }

private:
    LeaderboardScenario _scenario;
};

} // namespace game
