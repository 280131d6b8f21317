#pragma once

#include "match/flow/scenario/PointsDistributionStrategyBase.h"

namespace game {

/// Pushes the player down to a place drawn from a range, by lifting the bots just behind. Places count from
/// 1, and `maxPlace` itself is tolerated but never drawn. Recalculating throws std::invalid_argument for a
/// range that does not fit the participants.
class RandomPlaceInRange final : public PointsDistributionStrategyBase {
public:
    /// With `inRangeRecalculation` it also draws when the player is within the range already.
    RandomPlaceInRange(int minPlace, int maxPlace, bool inRangeRecalculation, float botBoostMultiplier,
                       int refreshSec);

private:
    PointsList GetPointsDistribution(PointsList sorted, int playerId, int matchSecond) override;
    void CheckRange(int participants) const;

    int _minPlace;
    int _maxPlace;
    bool _inRangeRecalculation;
    float _botBoostMultiplier;
};

} // namespace game
