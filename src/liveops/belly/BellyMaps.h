#pragma once

#include <string_view>

namespace game {

struct MapParameters;

/// The map of the catalogue with that id, or the first map when none has it: what both bellies fill with.
/// None only when the catalogue is empty.
const MapParameters* MapOrFirst(std::string_view mapId);

} // namespace game
