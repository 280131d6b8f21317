#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace game {
class Hole;
} // namespace game

/// Getting about inside a map's unseen walls. Places and headings are on the ground: (x, z).
namespace game::drive {

bool IsWallBetween(engine::Vec2 from, engine::Vec2 to);
/// The heading that best combines being near to `wish` with having `distance` of room.
engine::Vec2 OpenHeading(const Hole& hole, engine::Vec2 wish, float distance);
/// The turning point of the shortest way of two legs. None if no wall is between, or if one turn is not
/// enough.
std::optional<engine::Vec2> FindDetour(const Hole& hole, engine::Vec2 goal);

} // namespace game::drive
