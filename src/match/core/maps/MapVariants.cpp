/*
 * Adjusts a loaded map to the configuration: two components switch their own object on or off, and
 * a third alters walls and bodies.
 */
#include "match/core/maps/MapVariants.h"

#include "engine/core/Collections.h"
#include "engine/core/Parse.h"
#include "engine/physics/RigidBody.h"
#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"

namespace game {

using namespace engine;

bool UsesBiggerLayout() {
    // The one switch of the configuration speaks of the city, and holds for every map.
    return Contains(Configs().biggerMapsConfig.BiggerMaps, "City");
}

void BigCityObjectDisabler::OnCreate() {
    // Active when both agree: an object marked false shows only while the bigger layout is off.
    Object().SetActive(UsesBiggerLayout() == activeWhenFeatureEnabled);
}

void ImprovedSpawnsObjectDisabler::OnCreate() {
    Object().SetActive(Configs().improvedSpawnsConfig.IsEnabled);
}

void OfficeMapFix::OnStart() {
    if (!FeatureManager::Config().FixOfficeMap) {
        return;
    }
    for (const Ref<SceneObject>& wall : _walls) {
        wall->SetLocalScale(wall->LocalScale() * Vec3(2, 1, 1));
    }
    for (RigidBody* body : _root->GetAllInChildren<RigidBody>()) {
        // Bodies are picked by name in any case, so renaming one can drop it from this.
        if (ToLower(body->Object().Name()).find("wall") != std::string::npos) {
            body->SetTurnFreedom(UP);
        }
    }
}

} // namespace game
