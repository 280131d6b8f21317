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
    Object().SetActive(false);
}

void HoleBellyV2HomeView::SetEnabled(bool enabled) {
    Object().SetActive(enabled);
    if (enabled) {
        return;
    }
    _simulatePhysics = false;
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
    if (templates.empty()) {
        return;
    }
    const HoleBellyV2Layout& layout = HoleBellyV2Layout::Get();
    for (int i = 0; i < layout.fillObjectCount; ++i) {
        const std::string& name = templates[Random::Range(0, static_cast<int>(templates.size()))];
        HoleBellyV2ObjectView& object =
            HoleBellyV2ObjectView::Make(Object(), name, layout.homeObjectTargetSize);
        object.Gravity = layout.homeGravity;
        // Small enough that the column's objects never start inside one another.
        object.Object().Add<Collider>(ColliderShape::Sphere(BODY_RADIUS));
        object.Initialize(true);
        const float x = Random::Range(-layout.bellySpawnRadius, layout.bellySpawnRadius);
        const float z = Random::Range(-layout.bellySpawnRadius, layout.bellySpawnRadius);
        const float y =
            layout.bellySpawnHeight * static_cast<float>(i) / static_cast<float>(layout.fillObjectCount);
        object.Object().SetPosition(layout.bellySpawnPoint.Vec() + Vec3(x, y, z));
        _activeObjects.emplace_back(&object);
    }
    _simulatePhysics = true;
}

void HoleBellyV2HomeView::OnUpdate() {
    if (!_simulatePhysics) {
        return;
    }
    Physics::Step(Time::Delta());
    std::erase_if(_activeObjects, [](const Ref<HoleBellyV2ObjectView>& object) {
        if (object && object->Object().Position().y < LOST_BELOW) {
            object->Destruct(false);
            return true;
        }
        return !object;
    });
}

} // namespace game
