/*
 * Builds the physical things of a map: swallowable objects that start at rest, and the floor below
 * them. Collision shapes are worked out once per model name and shared, while mass is worked out
 * for each object from its scaled bounds.
 */
#include "match/core/objects/Swallowable.h"

#include "engine/core/Static.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "match/core/MatchLayers.h"

#include <map>

namespace game {

using namespace engine;

namespace {

/// Thick enough to stop whatever falls off a tower.
constexpr float GROUND_THICKNESS = 2;

Static<std::map<std::string, ColliderShape>> shapesByModel;

// The shape is fitted to the unscaled points, so objects of different scale can share it. The name
// alone is the key: two models must not share one.
const ColliderShape& ShapeOf(const Model& model) {
    auto found = shapesByModel->find(model.Name());
    if (found == shapesByModel->end()) {
        found = shapesByModel->emplace(model.Name(), ColliderShape::Around(model.Points())).first;
    }
    return found->second;
}

/// By surface, not by volume: a house still shrugs off a bench, and the solver copes with the two together.
float MassOf(Vec3 size) {
    // Bounds of 1 x 2 x 3 give 2 + 6 + 3 = 11. The floor of 1 keeps tiny or flat things from
    // getting almost no mass.
    return std::max(size.x * size.y + size.y * size.z + size.z * size.x, 1.0f);
}

} // namespace

FallingObject& MakeSwallowable(SceneObject& parent, const SwallowableDef& def) {
    const Assembly assembly;
    SceneObject& object = parent.CreateChild(def.model);
    object.SetLocalPosition(def.position);
    object.SetLocalRotation(FromYaw(def.yaw));
    object.SetLocalScale(def.scale);
    object.SetLayer(MatchLayers::OnGround());
    object.SetTag(Tags::FALLING_OBJECT);

    const Model& model = object.Add<ModelRenderer>(def.model, Material{.tint = def.tint}).GetModel();
    object.Add<RigidBody>(
        RigidBodyDef{.mass = MassOf(model.LocalBounds().Size() * def.scale), .startsAtRest = true});
    object.Add<Collider>(ShapeOf(model));
    return object.Add<FallingObject>(def.data);
}

SceneObject& MakeGround(SceneObject& parent, float side) {
    MatchLayers::Install();
    SceneObject& ground = parent.CreateChild("Floor");
    ground.SetLayer(MatchLayers::Ground());
    // The box is centred half its thickness down, so it spans -2 to 0 and its top lies at the
    // parent's height.
    ground.Add<Collider>(ColliderShape::Box({side, GROUND_THICKNESS, side}, -UP * (GROUND_THICKNESS / 2)));
    return ground;
}

} // namespace game
