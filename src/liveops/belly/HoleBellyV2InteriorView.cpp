#include "liveops/belly/HoleBellyV2InteriorView.h"

#include "engine/core/Random.h"
#include "engine/motion/PromiseTools.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"
#include "liveops/belly/HoleBellyV2Layout.h"
#include "liveops/belly/HoleBellyV2ObjectView.h"

namespace game {

using namespace engine;

namespace {

constexpr int WALL_PIECES = 16;
/// In shares of a full belly: the top is uneven, and the objects leave gaps that a thinner layer would show
/// the floor through.
constexpr float BURIED_BELOW = 0.45f;
constexpr float WALL_THICKNESS = 1;
/// Seconds from the first drop to the promise of FallInObjects.
constexpr float FALL_SECONDS = 1;

Quat GetRandomRotation() {
    const float x = Random::Range(0.0f, 360.0f);
    const float y = Random::Range(0.0f, 360.0f);
    const float z = Random::Range(0.0f, 360.0f);
    return FromEuler({x, y, z});
}

/// The recorded sphere a pile object rests in: what the newest slice lands on.
ColliderShape PileShape() {
    const HoleBellyV2Pile& pile = HoleBellyV2Layout::Pile();
    const float radius = (pile.sphereRadiusMin + pile.sphereRadiusMax) / 2;
    return ColliderShape::Sphere(radius > 0 ? radius : HoleBellyV2InteriorView::ObjectSize() / 2);
}

const std::string& AnyOf(const std::vector<std::string>& objects) {
    return objects[Random::Range(0, static_cast<int>(objects.size()))];
}

} // namespace

float HoleBellyV2InteriorView::GetFractionFromY(Vec3 position) {
    const HoleBellyV2Layout& layout = HoleBellyV2Layout::Get();
    return (position.y - layout.positionMin) / (layout.positionMax - layout.positionMin);
}

float HoleBellyV2InteriorView::ObjectSize() {
    const HoleBellyV2Layout& layout = HoleBellyV2Layout::Get();
    return layout.objectTargetSize * layout.scaleModifier;
}

void HoleBellyV2InteriorView::Build() {
    Object().SetPosition(HoleBellyV2Layout::Get().chamber.Vec());
    BuildChamber();
    _pile = Object().CreateChild("Pile");
    SetEnabled(false);
}

/// The belly's walls and floor, and the colliders that the falling slice lands on.
void HoleBellyV2InteriorView::BuildChamber() {
    const HoleBellyV2Layout& layout = HoleBellyV2Layout::Get();
    Object().AddChild<ModelRenderer>("Chamber", "belly_v2_chamber", Material{.castsShadow = false});
    SceneObject& floor = Object().CreateChild("Floor");
    floor.Add<Collider>(
        ColliderShape::Box({2 * layout.innerRadius, 1, 2 * layout.innerRadius}, {0, -0.5f, 0}));
    const float width = 2 * PI * layout.innerRadius / WALL_PIECES * 1.2f;
    for (int i = 0; i < WALL_PIECES; ++i) {
        SceneObject& wall = Object().CreateChild("Wall");
        wall.SetLocalRotation(FromYaw(360.0f * i / WALL_PIECES));
        wall.SetLocalPosition(wall.LocalRotation() * FORWARD * (layout.innerRadius + WALL_THICKNESS / 2));
        wall.Add<Collider>(
            ColliderShape::Box({width, layout.wallHeight, WALL_THICKNESS}, {0, layout.wallHeight / 2, 0}));
    }
}

void HoleBellyV2InteriorView::SetEnabled(bool enabled) {
    if (!std::exchange(_initialized, true)) {
        Object().SetActive(false);
    }
    Object().SetActive(enabled);
}

void HoleBellyV2InteriorView::OnUpdate() {
    if (_simulatePhysics) {
        Physics::Step(Time::Delta());
    }
}

void HoleBellyV2InteriorView::ClearObjects() {
    for (const Ref<HoleBellyV2ObjectView>& object : _activeObjects) {
        if (object) {
            object->Destruct(false);
        }
    }
    _activeObjects.clear();
}

void HoleBellyV2InteriorView::SetFill(const std::vector<ConcreteScoreModel>& scores,
                                      bool hasPendingNewObjects) {
    ClearObjects();
    if (scores.empty()) {
        return;
    }
    const std::size_t lastToShow = scores.size() - (hasPendingNewObjects && scores.size() > 1 ? 2 : 1);
    std::size_t current = 0;
    float band = 0;
    float top = 0;
    for (const BellyPoint& point : HoleBellyV2Layout::Pile().positions) {
        const float f = GetFractionFromY(point.Vec());
        if (f < 0 || f > 1) {
            continue;
        }
        if (f > band + scores[current].fraction) {
            if (current == lastToShow) {
                break;
            }
            band += scores[current].fraction;
            ++current;
        }
        InstantiateObject(scores[current], point.Vec());
        top = f;
    }
    Unbury(top);
}

/// An object this far under the top of the pile cannot be seen from above; kept switched off, it costs no
/// drawing until spending fill brings it near the top.
void HoleBellyV2InteriorView::Unbury(float top) {
    for (const Ref<HoleBellyV2ObjectView>& object : _activeObjects) {
        if (object) {
            object->Object().SetActive(GetFractionFromY(object->Object().LocalPosition()) >=
                                       top - BURIED_BELOW);
        }
    }
}

void HoleBellyV2InteriorView::InstantiateObject(const ConcreteScoreModel& slice, Vec3 position) {
    if (slice.objects.empty()) {
        return;
    }
    HoleBellyV2ObjectView& object = HoleBellyV2ObjectView::Make(*_pile, AnyOf(slice.objects), ObjectSize());
    object.Object().SetLocalPosition(position);
    object.Object().SetLocalRotation(GetRandomRotation());
    object.Initialize(false);
    object.Object().Add<Collider>(PileShape());
    _activeObjects.emplace_back(&object);
}

Promise HoleBellyV2InteriorView::FallInObjects(const ConcreteScoreModel* scoreModel) {
    if (!scoreModel || scoreModel->objects.empty()) {
        return Promise::Resolved();
    }
    _simulatePhysics = true;
    const float count = scoreModel->fraction * HoleBellyV2Layout::Get().spawnObjectsCoefficient;
    for (int i = 0; static_cast<float>(i) < count; ++i) {
        DropObject(*scoreModel, i);
    }
    return PromiseTools::Duration(FALL_SECONDS, true);
}

/// A light box of about an object's size, from drop point `index` in turn.
void HoleBellyV2InteriorView::DropObject(const ConcreteScoreModel& slice, int index) {
    const HoleBellyV2Layout& layout = HoleBellyV2Layout::Get();
    HoleBellyV2ObjectView& object = HoleBellyV2ObjectView::Make(*_pile, AnyOf(slice.objects), ObjectSize());
    object.Gravity = layout.gravity;
    object.AngularVelocityMinMax = {layout.angularVelocityMin, layout.angularVelocityMax};
    object.TranslationMinMax = {layout.translationMin, layout.translationMax};
    object.Object().Add<Collider>(ColliderShape::Box(Vec3(Random::Range(1.0f, 1.5f))));
    object.Initialize(true);
    const Vec3 drop = layout.spawnPoint[index % layout.spawnPoint.size()].Vec();
    object.Object().SetLocalPosition(drop - UP * (Random::Value() * layout.spawnHeight));
    object.Object().SetLocalRotation(GetRandomRotation());
    _activeObjects.emplace_back(&object);
}

Promise HoleBellyV2InteriorView::DecreaseFillTo(float progress) {
    Promise done;
    StartRoutine(RemoveAbove(progress, done));
    return done;
}

/// From the newest object down, each above the fill shrinks away; a frame removes as many as its time pays.
Routine HoleBellyV2InteriorView::RemoveAbove(float progress, Promise done) {
    // What lies under the new top is there before the top goes.
    Unbury(progress);
    const float cost = HoleBellyV2Layout::Get().removeObjectsSpeed;
    float budget = 0;
    for (std::size_t i = _activeObjects.size(); i-- > 0;) {
        const Ref<HoleBellyV2ObjectView> object = _activeObjects[i];
        if (!object || GetFractionFromY(object->Object().LocalPosition()) <= progress) {
            continue;
        }
        object->Destruct(true);
        _activeObjects.erase(_activeObjects.begin() + static_cast<std::ptrdiff_t>(i));
        budget += cost;
        if (budget >= Time::Delta()) {
            budget = 0;
            co_await NextFrame();
        }
    }
    co_await NextFrame();
    done.Resolve();
}

} // namespace game
