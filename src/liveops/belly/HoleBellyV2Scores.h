#pragma once

#include "foundation/config/LiveOpsConfigs.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One stored slice of the belly: its points and the id of the map it came from.
struct ScoreModel {
    int p = 0;
    std::string m;
};

/// The stored log, oldest slice first.
struct ScoreContainerModel {
    std::vector<ScoreModel> scoreModels;
};

/// A slice ready to be shown: its share of a full belly and the models of its map.
struct ConcreteScoreModel {
    float fraction = 0;
    ScoreModel scoreModel;
    std::vector<std::string> objects;
};

/// The second belly's log of slices: every finished match adds one of the same size, tagged with its map,
/// and a claim takes fill back from the newest. Kept as one JSON text in the preferences.
class HoleBellyV2Scores {
public:
    static constexpr std::string_view SCORE_KEY = "HoleBellyV2Score";
    /// Every match is worth the same slice, whatever its points.
    static constexpr int SCORE_PER_GAME = 550;

    static const HoleBellyV2Config& Config();
    /// Switched on, and the player has played enough games.
    static bool IsEnabled();
    /// The points of a full belly, read afresh from the configuration.
    static float TotalScoreAmount();

    /// One more slice, unless the belly is off or full. `points` are only logged.
    static void TrackAdditionalScore(int points, const std::string& playedMapId);
    /// A log that does not parse reads as empty.
    static std::vector<ScoreModel> LoadScoreData();
    static void SaveScoreData(std::vector<ScoreModel> scores);

    /// The sum of the fractions, without the newest when `includeLastScore` is false, within 0..1. Summed
    /// in double precision, so that twelve slices of 550 / 6600 come to exactly 1.
    static float Progress(const std::vector<ConcreteScoreModel>& scores, bool includeLastScore);
    /// Takes `progress` of a full belly away from the newest slices, in single precision, and saves.
    static void DecreaseProgressBy(float progress);
};

} // namespace game
