/*
 * Limits how often a strategy recalculates the scores, and sorts the points for it when it does.
 * The period runs on the wall clock, not on match seconds, and the first call has no earlier
 * refresh to wait for.
 */
#include "match/flow/scenario/PointsDistributionStrategyBase.h"

#include "engine/core/WallClock.h"

namespace game {

using namespace engine;

PointsDistributionStrategyBase::PointsDistributionStrategyBase(int refreshSec)
    : _refreshDelta(TimeSpan::FromSeconds(refreshSec)) {}

PointsList PointsDistributionStrategyBase::RecalculatePoints(PointsList current, int playerId,
                                                             int matchSecond) {
    const DateTime now = WallClock::UtcNow();
    // A clock that has been set back must not hold the scores until it has caught up.
    if (_lastRefreshDt && now >= *_lastRefreshDt && now - *_lastRefreshDt < _refreshDelta) {
        return current;
    }
    PointsList result = GetPointsDistribution(Sorted(std::move(current), playerId), playerId, matchSecond);
    _lastRefreshDt = now;
    return result;
}

PointsList PointsDistributionStrategyBase::Sorted(PointsList points, int playerId) {
    // Points are compared first and the flag second, so at 50 points each the player leads; bots
    // that are level keep their order.
    std::ranges::stable_sort(points, std::greater(), [playerId](const ParticipantPoints& participant) {
        return std::pair(participant.PointsValue, participant.ParticipantId == playerId);
    });
    return points;
}

} // namespace game
