/*
 * Gives a built map its marker containers, its spawn groups and a test that keeps positions on
 * walkable ground. Build makes one child for each MarkerSet, and Markers later finds it by the
 * same name, so those children must keep their names. MapFallback stands apart and disables
 * falling objects that touch its collider.
 */
#include "match/core/maps/Map.h"

#include "engine/core/Collections.h"
#include "engine/core/Vectors.h"
#include "engine/physics/Collider.h"
#include "match/core/MatchLayers.h"
#include "match/core/maps/format/MapPlan.h"
#include "match/core/objects/FallingObjectBehaviour.h"

namespace game {

using namespace engine;

void MapFallback::OnCreate() {
    Object().Get<Collider>()->Touched.Connect(this, [](Collider& other) {
        auto* behaviour = other.Object().GetInParents<FallingObjectBehaviour>();
        if (behaviour && other.Object().Tag() == Tags::FALLING_OBJECT) {
            behaviour->ForceDisableObject();
        }
    });
}

void Map::Build() {
    for (int set = 0; set < MARKER_SET_COUNT; ++set) {
        Object().CreateChild(std::string(MARKER_SETS.NameOf(static_cast<MarkerSet>(set))));
    }
    Markers(MarkerSet::Events).SetTag(EVENT_POSITIONS_TAG);
}

void Map::Rotate(float degree) {
    Object().SetRotation(FromYaw(degree));
}

std::vector<Ref<SceneObject>> Map::GetSpawnPoints(int spawnIndex) const {
    Check(!spawnPoints.empty() && spawnIndex >= 0, "The map has no such spawn group");
    // With 3 groups, index 4 gives the group at index 1.
    return GetLooped(spawnPoints, spawnIndex)->points;
}

Vec3 Map::Keep(Vec3 position, float radius) const {
    const Vec3 local = Object().ToLocal(position);
    const Vec2 kept = _walkable.Keep({local.x, local.z}, radius);
    // An unmoved position is returned as it came, free of the rounding of a trip through local
    // space and back.
    if (kept == Vec2(local.x, local.z)) {
        return position;
    }
    // The world height is put back as given, so only the flat position changes.
    return WithY(Object().ToWorld({kept.x, local.y, kept.y}), position.y);
}

SceneObject& Map::Markers(MarkerSet set) const {
    return *Object().FindChild(MARKER_SETS.NameOf(set));
}

} // namespace game
