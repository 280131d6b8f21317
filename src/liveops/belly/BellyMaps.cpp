/*
 * Finds a map by a linear search of MapManager's catalogue, and gives null also while there is no
 * MapManager.
 */
#include "liveops/belly/BellyMaps.h"

#include "foundation/modes/MapManager.h"

namespace game {

const MapParameters* MapOrFirst(std::string_view mapId) {
    if (!MapManager::Instance || MapManager::Instance->Maps().empty()) {
        return nullptr;
    }
    const auto& maps = MapManager::Instance->Maps();
    const auto found = std::ranges::find_if(
        maps, [&](const MapReference& map) { return map.mapParameters && map.mapParameters->id == mapId; });
    // The pointer is borrowed: the catalogue's entry keeps its hold on the parameters.
    return (found != maps.end() ? *found : maps.front()).mapParameters.get();
}

} // namespace game
