#pragma once

#include "match/flow/scenario/LeaderboardScenario.h"
#include "match/flow/scenario/PredefinedBotDifficulty.h"

namespace game {

/// Writes the scenarios for a timed match from DynamicLeaderboardConfig.
class LeaderboardScenarioManager {
public:
    void Initialize(int playerHoleId, std::string mapName, int botCount, int gameDurationSec);
    /// Any one of them, after Initialize. It may outlive the manager.
    LeaderboardScenario GetScenario() const;

private:
    LeaderboardScenario::Strategy PredefinedDifficultyStrategy(int refreshSec, float lowerDifficulty,
                                                               float upperDifficulty) const;

    std::vector<LeaderboardScenario> _scenarios;
    /// All but the difficulties.
    PredefinedBotDifficultyParams _match;
};

} // namespace game
