#pragma once

namespace game {

class Hole;

/// What swallowing a rival pays.
namespace Kills {

/// By its level.
int WorthOf(const Hole& victim);
/// That, or a flat amount while the kill banner is live.
int PointsFor(const Hole& victim);

} // namespace Kills
} // namespace game
