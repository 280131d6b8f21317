#pragma once

#include "match/core/objects/FallingObjectData.h"
#include "progression/daily_missions/DailyMission.h"

#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace game::DailyMissionCatalog {

/// Handed out first, in this order.
std::span<const DailyMission> Tutorial();
/// Drawn from at random once the tutorial is over.
std::span<const DailyMission> Pool();

/// What the "eat objects" mission asks for on a world, by its lower-case id and a draw `r` in 0..9; none for
/// a world without such objects.
std::optional<DMObjectType> ObjectTypeOf(std::string_view lowerWorld, int r);
/// The targets drawn for an object type, top excluded; {1, 2} for a type without a range.
std::pair<int, int> ObjectTargets(DMObjectType type);

} // namespace game::DailyMissionCatalog
