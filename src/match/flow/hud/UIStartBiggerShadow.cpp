/*
 * Chooses at the start whether the image shows; with power-ups off, it calls Destroy instead.
 */
#include "match/flow/hud/UIStartBiggerShadow.h"

#include "engine/ui/Image.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/modes/MapManager.h"

namespace game {

using namespace engine;

void UIStartBiggerShadow::OnStart() {
    if (!FeatureManager::Config().PowerUps) {
        Destroy();
    } else if (auto* image = Object().Get<ui::Image>()) {
        // Having no MapManager counts as not being on the first map.
        image->SetEnabled(MapManager::Instance && MapManager::Instance->CurrentMapIndex == 0);
    }
}

} // namespace game
