/*
 * Copies the map manager's ids when enabled, then turns a chosen index into a PrepareNextMap call;
 * without a manager the list is empty and choices do nothing.
 */
#include "devtools/tools/DebugSelectMap.h"

#include "foundation/modes/MapManager.h"

namespace game {

void DebugSelectMap::OnEnable() {
    _options.clear();
    if (MapManager::Instance) {
        for (const MapReference& map : MapManager::Instance->Maps()) {
            _options.push_back(map.mapParameters->id);
        }
    }
}

void DebugSelectMap::OnSelectionChanged(int id) {
    if (MapManager::Instance && id >= 0 && id < static_cast<int>(_options.size())) {
        MapManager::Instance->PrepareNextMap(_options[id]);
    }
}

} // namespace game
