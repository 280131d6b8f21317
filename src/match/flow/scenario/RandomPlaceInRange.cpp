/*
 * Drops the player to a randomly drawn place by raising the scores of the bots ranked directly
 * behind, then sorts the list again. The range is checked against the participants first, before
 * anything is read by index.
 */
#include "match/flow/scenario/RandomPlaceInRange.h"

#include "engine/core/Collections.h"

#include <stdexcept>

namespace game {

using namespace engine;

RandomPlaceInRange::RandomPlaceInRange(int minPlace, int maxPlace, bool inRangeRecalculation,
                                       float botBoostMultiplier, int refreshSec)
    : PointsDistributionStrategyBase(refreshSec), _minPlace(minPlace), _maxPlace(maxPlace),
      _inRangeRecalculation(inRangeRecalculation), _botBoostMultiplier(botBoostMultiplier) {}

void RandomPlaceInRange::CheckRange(int participants) const {
    if (participants < _maxPlace) {
        throw std::invalid_argument("Invalid value of _maxPlace");
    }
    if (_minPlace <= 0 || _minPlace > _maxPlace) {
        throw std::invalid_argument("Invalid value of _minPlace");
    }
}

PointsList RandomPlaceInRange::GetPointsDistribution(PointsList sorted, int playerId, int /*matchSecond*/) {
    CheckRange(CountOf(sorted));
    const int place = 1 + IndexOf(sorted, [playerId](const auto& participant) {
                          return participant.ParticipantId == playerId;
                      });
    // For a player who is not in the list, IndexOf gives -1 and the place becomes 0; the list then
    // goes back unchanged.
    if (place == 0 || (!_inRangeRecalculation && place >= _minPlace && place <= _maxPlace)) {
        return sorted;
    }
    const auto playerPoints = static_cast<float>(sorted[place - 1].PointsValue);
    const int target = Random::Range(_minPlace, _maxPlace);
    // At place 2 with a target of 5, indices 2 to 4 (places 3 to 5) are lifted over the player,
    // who ends up fifth. A target at or above the player's own place lifts nobody.
    for (int behind = place; behind < target; ++behind) {
        int& points = sorted[behind].PointsValue;
        points = FloorToInt(_botBoostMultiplier * static_cast<float>(points) + playerPoints);
    }
    return Sorted(std::move(sorted), playerId);
}

} // namespace game
