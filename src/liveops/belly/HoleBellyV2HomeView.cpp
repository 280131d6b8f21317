/*
 * Drops randomly picked models into the home hole and steps the physics for them itself.
 * PlayFillAnimation replaces the earlier column and switches the stepping on; OnUpdate then moves
 * the objects and removes those that have sunk out of sight. Switching the view off stops the
 * stepping, and only a new fill starts it again.
 */
#include "liveops/belly/HoleBellyV2HomeView.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "liveops/belly/HoleBellyV2Layout.h"
#include "liveops/belly/HoleBellyV2ObjectView.h"

namespace game {

using namespace engine;

namespace {

/// Well below the pit's darkness: nothing left there can be seen.
constexpr float LOST_BELOW = -30;
constexpr float BODY_RADIUS = 0.3f;

} // namespace

void HoleBellyV2HomeView::Build() {
    // Starts hidden, until the controller shows the home.
    Object().SetActive(false);
}

void HoleBellyV2HomeView::SetEnabled(bool enabled) {
    Object().SetActive(enabled);
    if (enabled) {
        return;
    }
    _simulatePhysics = false;
    // The objects stay in the list, so the next fill can still clear them away.
    for (const Ref<HoleBellyV2ObjectView>& object : _activeObjects) {
        if (object) {
            object->DisablePhysics();
        }
    }
}

void HoleBellyV2HomeView::ClearObjects() {
    for (const Ref<HoleBellyV2ObjectView>& object : _activeObjects) {
        if (object) {
            object->Destruct(false);
        }
    }
    _activeObjects.clear();
}

void HoleBellyV2HomeView::PlayFillAnimation(const std::vector<std::string>& templates) {
    ClearObjects();
    // An empty list has no index to draw from.
    if (templates.empty()) {
        return;
    }
    for (int i = 0; i < HoleBellyV2Layout::Get().fillObjectCount; ++i) {
        DropObject(templates[Random::Range(0, static_cast<int>(templates.size()))], i);
    }
    _simulatePhysics = true;
}

/// The `index`th of the column that falls into the hole, the lowest first, turning and drifting as it goes.
void HoleBellyV2HomeView::DropObject(const std::string& name, int index) {
    const HoleBellyV2Layout& layout = HoleBellyV2Layout::Get();
    HoleBellyV2ObjectView& object = HoleBellyV2ObjectView::Make(Object(), name, layout.homeObjectTargetSize);
    object.Gravity = layout.homeGravity;
    object.AngularVelocityMinMax = {layout.homeAngularVelocityMin, layout.homeAngularVelocityMax};
    object.TranslationMinMax = {layout.homeTranslationMin, layout.homeTranslationMax};
    // Small enough that the column's objects never start inside one another.
    object.Object().Add<Collider>(ColliderShape::Sphere(BODY_RADIUS));
    object.Initialize(true);
    const float x = Random::Range(-layout.bellySpawnRadius, layout.bellySpawnRadius);
    const float z = Random::Range(-layout.bellySpawnRadius, layout.bellySpawnRadius);
    // Spreads the column evenly from the spawn point up, in floats to avoid integer division. With
    // a height of 4 and 8 objects, index 0 sits at 0, index 2 at 1 and index 7 at 3.5.
    const float y =
        layout.bellySpawnHeight * static_cast<float>(index) / static_cast<float>(layout.fillObjectCount);
    // The x and z offsets are drawn separately, so they fill a square around the spawn point, not
    // a circle.
    object.Object().SetPosition(layout.bellySpawnPoint.Vec() + Vec3(x, y, z));
    _activeObjects.emplace_back(&object);
}

void HoleBellyV2HomeView::OnUpdate() {
    if (!_simulatePhysics) {
        return;
    }
    Physics::Step(Time::Delta());
    // Runs after the step, on the new positions. References whose object has already gone are
    // dropped as well, so the list holds only live ones.
    std::erase_if(_activeObjects, [](const Ref<HoleBellyV2ObjectView>& object) {
        if (object && object->Object().Position().y < LOST_BELOW) {
            object->Destruct(false);
            return true;
        }
        return !object;
    });
}

} // namespace game
