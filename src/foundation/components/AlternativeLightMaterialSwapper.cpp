/*
 * Swaps the material on each enabling and never puts the first one back.
 */
#include "foundation/components/AlternativeLightMaterialSwapper.h"

#include "foundation/modes/MapManager.h"

namespace game {

void AlternativeLightMaterialSwapper::OnEnable() {
    if (MapManager::Instance && MapManager::Instance->CurrentMap().id == "Christmas") {
        _renderer->material = _altMaterial;
    }
}

} // namespace game
