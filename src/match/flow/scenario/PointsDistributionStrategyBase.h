#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <vector>

namespace game {

struct ParticipantPoints {
    /// The hole's id.
    int ParticipantId = 0;
    int PointsValue = 0;

    bool operator==(const ParticipantPoints&) const = default;
};

using PointsList = std::vector<ParticipantPoints>;

/// A rule that adjusts the bots' scores, so that the ranking looks like a contest. The player's is never
/// changed.
class PointsDistributionStrategyBase {
public:
    explicit PointsDistributionStrategyBase(int refreshSec);
    virtual ~PointsDistributionStrategyBase() = default;

    /// Within the refresh period of the last recalculation, `current` comes back as it is.
    PointsList RecalculatePoints(PointsList current, int playerId, int matchSecond);

protected:
    /// Best first, and the player first among equals.
    static PointsList Sorted(PointsList points, int playerId);

private:
    virtual PointsList GetPointsDistribution(PointsList sorted, int playerId, int matchSecond) = 0;

    engine::TimeSpan _refreshDelta;
    std::optional<engine::DateTime> _lastRefreshDt;
};

class NoModification final : public PointsDistributionStrategyBase {
public:
    using PointsDistributionStrategyBase::PointsDistributionStrategyBase;

private:
    PointsList GetPointsDistribution(PointsList sorted, int /*playerId*/, int /*matchSecond*/) override {
        return sorted;
    }
};

} // namespace game
