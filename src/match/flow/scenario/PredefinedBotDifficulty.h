#pragma once

#include "match/flow/scenario/PointsDistributionStrategyBase.h"

#include <map>
#include <string>

namespace game {

struct PredefinedBotDifficultyParams {
    /// The name of the map's scene.
    std::string MapName;
    int GameDurationSec = 0;
    int BotsCount = 0;
    int PlayerHoleId = 0;
    float LowerBotDifficulty = 0;
    float UpperBotDifficulty = 0;
};

namespace AverageMapScoreProvider {

/// What a player scores there in an ordinary match.
float GetAverageScoreForMap(std::string_view mapName);

} // namespace AverageMapScoreProvider

/// Gives each bot a difficulty, and keeps its score on or above a curve that ends at that many times the
/// map's average. A bot that came late, or for which there was no difficulty left, keeps what it earns.
class PredefinedBotDifficulty final : public PointsDistributionStrategyBase {
public:
    /// The range of difficulties has this many steps, and no two bots share one.
    static constexpr int MAX_BOT_COUNT = 20;

    using PointsDistributionStrategyBase::PointsDistributionStrategyBase;

    void Initialize(const PredefinedBotDifficultyParams& params);
    /// Holds the bots back early on, when the player is small too.
    static float GetMatchDurationMultiplier(int matchSecond);

private:
    PointsList GetPointsDistribution(PointsList sorted, int playerId, int matchSecond) override;

    static std::vector<float> GetBotDifficulties(const PredefinedBotDifficultyParams& params);
    void AssignBotConsumptions(const PointsList& sorted);

    // Points a second; the second by hole id.
    std::vector<float> _unAssignedBotConsumptions;
    std::map<int, float> _assignedBotConsumptions;
    int _playerHoleId = 0;
};

} // namespace game
