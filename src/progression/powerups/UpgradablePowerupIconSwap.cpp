/*
 * Decides once, at the start, and leaves the picture alone while the upgrades are off; a given
 * callback takes precedence over the object's own image.
 */
#include "progression/powerups/UpgradablePowerupIconSwap.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/features/OptimizationHelper.h"

namespace game {

void UpgradablePowerupIconSwap::OnStart() {
    if (!OptimizationHelper::IsUpgradablePowerupsEnabled()) {
        return;
    }
    if (_apply) {
        _apply(_sprite);
    } else if (auto* image = Object().Get<engine::ui::Image>()) {
        image->SetSprite(_sprite);
    }
}

} // namespace game
