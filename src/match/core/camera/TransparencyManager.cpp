#include "match/core/camera/TransparencyManager.h"

#include "engine/core/Collections.h"
#include "engine/physics/Collider.h"
#include "match/core/MatchLayers.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectTransparency.h"

namespace game {

using namespace engine;

namespace {

// Both in distances from the camera to the target.
constexpr float CAST_LENGTH = 1.8f;
constexpr float OPPONENT_CHASE_TRANSPARENCY_RADIUS_RATIO = 0.25f;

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
    // From behind the camera, because a ray misses the tower that it starts in.
    return Physics::CastRay(camera - toTarget, Normalized(toTarget), CAST_LENGTH * distance);
}

void TransparencyManager::SeeThrough(SceneObject& collider) {
    const auto* fo =
        collider.Tag() == Tags::FALLING_OBJECT ? collider.GetInParents<FallingObject>() : nullptr;
    if (!fo || !fo->CanBeTransparent()) {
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

void TransparencyManager::RestoreUnmarked() {
    for (const auto& object : _currentTransparentObjects) {
        object->SetTransparent(object->IsRaycasted());
    }
    std::erase_if(_currentTransparentObjects, [](const auto& object) { return !object->IsRaycasted(); });
}

} // namespace game
