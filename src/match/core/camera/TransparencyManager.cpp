#include "match/core/camera/TransparencyManager.h"

#include "engine/core/Collections.h"
#include "engine/physics/Collider.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"
#include "match/core/hole/HoleTrigger.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectTransparency.h"

namespace game {

using namespace engine;

namespace {

// Both in distances from the camera to the target.
constexpr float CAST_LENGTH = 1.8f;
constexpr float OPPONENT_CHASE_TRANSPARENCY_RADIUS_RATIO = 0.25f;

/// Where the line of sight goes besides the hole's middle: rings inside the pit and on the rim, in the hole's
/// diameters from its middle, and how many points on each. A house narrower than the gap between two points
/// hides too little of the hole to matter.
struct SightRing {
    float radius;
    int points;
};
constexpr std::array<SightRing, 2> SIGHT_RINGS{{{0.3f, 6}, {0.72f, 14}}};
/// A thing lower than this, in units, hides too little of any hole to be worth a see-through double.
constexpr float HIDING_HEIGHT = 1.5f;

} // namespace

void TransparencyManager::SetTarget(SceneObject& target) {
    _target = target;
}

void TransparencyManager::OnLateUpdate() {
    if (!_target) {
        return;
    }
    std::erase(_currentTransparentObjects, nullptr);
    for (const auto& object : _currentTransparentObjects) {
        object->SetRaycasted(false);
    }
    for (const CastHit& hit : CastTowardsTarget()) {
        SeeThrough(hit.collider->Object());
    }
    RestoreUnmarked();
}

std::vector<CastHit> TransparencyManager::CastTowardsTarget() const {
    const Vec3 camera = Object().Position();
    const Vec3 toTarget = _target->Position() - camera;
    const float distance = glm::length(toTarget);
    if (opponentChaseTransparencyMode) {
        return Physics::CastSphere(camera, OPPONENT_CHASE_TRANSPARENCY_RADIUS_RATIO * distance,
                                   Normalized(toTarget), CAST_LENGTH * distance);
    }
    std::vector<CastHit> hits;
    for (const Vec3& point : SightPoints()) {
        std::ranges::move(CastTowards(point), std::back_inserter(hits));
    }
    return hits;
}

std::vector<Vec3> TransparencyManager::SightPoints() const {
    const Vec3 middle = _target->Position();
    std::vector<Vec3> points{middle};
    const auto* hole = _target->Get<Hole>();
    for (const SightRing& ring : SIGHT_RINGS) {
        for (int i = 0; hole && i < ring.points; ++i) {
            points.push_back(middle +
                             FromYaw(360.0f * i / ring.points) * FORWARD * ring.radius * hole->Size());
        }
    }
    return points;
}

std::vector<CastHit> TransparencyManager::CastTowards(Vec3 point) const {
    // From behind the camera, because a ray misses the tower that it starts in, and on to the point itself:
    // whatever stands before it hides it, and what stands beyond does not.
    const Vec3 camera = Object().Position();
    const Vec3 toPoint = point - camera;
    return Physics::CastRay(camera - toPoint, Normalized(toPoint), 2 * glm::length(toPoint));
}

void TransparencyManager::SeeThrough(SceneObject& collider) {
    const auto* fo =
        collider.Tag() == Tags::FALLING_OBJECT ? collider.GetInParents<FallingObject>() : nullptr;
    // What the hole is already swallowing stays as it is, to be seen tipping in.
    if (!fo || !MayHide(*fo, collider) ||
        collider.GetLayer() == MatchLayers::InHole(MatchLayers::PLAYER_SET)) {
        return;
    }
    auto* transparency = fo->Object().Get<FallingObjectTransparency>();
    if (!transparency) {
        transparency = &fo->Object().Add<FallingObjectTransparency>();
        transparency->Init(TransparentMaterial());
    }
    if (!Contains(_currentTransparentObjects, transparency)) {
        _currentTransparentObjects.emplace_back(transparency);
    }
    transparency->SetRaycasted(true);
    transparency->SetTransparent(true);
}

bool TransparencyManager::MayHide(const FallingObject& fo, const SceneObject& collider) const {
    if (fo.CanBeTransparent()) {
        return true;
    }
    // Lower houses, stalls and trees hide a small hole as a tower hides a big one. What the hole can take is
    // left as it is, to be seen going in.
    const auto* hole = _target->Get<Hole>();
    const HoleTrigger* trigger = hole ? hole->references.fallingObjectTrigger.Get() : nullptr;
    const auto* shape = collider.Get<Collider>();
    return trigger && shape && fo.SizeRequired() > trigger->MinimumSize() &&
           shape->WorldBounds().max.y >= HIDING_HEIGHT;
}

void TransparencyManager::RestoreUnmarked() {
    for (const auto& object : _currentTransparentObjects) {
        object->SetTransparent(object->IsRaycasted());
    }
    std::erase_if(_currentTransparentObjects, [](const auto& object) { return !object->IsRaycasted(); });
}

} // namespace game
