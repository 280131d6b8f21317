/*
 * Turns the stick into one step of the hole per frame: the hole faces the stick first, then Move
 * casts a sphere along that heading, strips the blocked part of the step and applies the rest.
 * Turning works even while CanPlay is false; moving does not. Physics is stepped separately, on
 * the physics tick.
 */
#include "endless/field/EndlessHoleController.h"

#include "endless/core/GameManager.h"
#include "endless/field/EndlessHole.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "foundation/components/MathUtils.h"
#include "match/core/MatchLayers.h"

namespace game::endless {

using namespace engine;

namespace {

/// The probe's radius, times the hole's Size.
constexpr float PROBE_RADIUS = 0.4f;
constexpr float STUCK_SQUARED = 0.00000000001f;

} // namespace

Vec3 EndlessHoleController::Slide(Vec3 move, const std::vector<CastHit>& hits) {
    for (const CastHit& hit : hits) {
        // Dividing by the squared length spares normals from being unit length, and a zero normal
        // is skipped rather than divided by. A move of (3, 0, 4) against normal (-2, 0, 0) leaves
        // (0, 0, 4).
        const float square = glm::dot(hit.normal, hit.normal);
        if (square > 0) {
            move -= hit.normal * glm::dot(move, hit.normal) / square;
        }
    }
    return move;
}

void EndlessHoleController::OnCreate() {
    _hole = Object().Get<EndlessHole>();
}

void EndlessHoleController::OnStart() {
    _wallLayer = MatchLayers::InvisibleWall().Mask();
}

void EndlessHoleController::OnPhysicsTick() {
    Physics::Step();
}

void EndlessHoleController::OnUpdate() {
    const Vec2 stick(Input::Axis("Horizontal"), Input::Axis("Vertical"));
    if (!_hole) {
        return;
    }
    if (stick != Vec2(0)) {
        // The stick's heading, whether or not the hole may move: it faces (h, 0, v).
        _hole->SetRotation(FromYaw(MathUtils::Vector2ToAngle({-stick.x, stick.y})));
    }
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->CanPlay) {
        Move(stick);
    }
}

void EndlessHoleController::Move(Vec2 stick) {
    const float dt = Time::Delta();
    const Vec3 raw(stick.x * dt * JOYSTICK_SENSITIVITY, 0, stick.y * dt * JOYSTICK_SENSITIVITY);
    previousMovement = raw;
    const Vec3 from = _hole->CurrentPosition();
    const float speed = _hole->Speed;
    // The cast reaches as far as the full step, speed included; Slide works on the step before
    // speed, which is multiplied in afterwards.
    _translationRaycasts =
        Physics::CastSphere(from, _hole->Size() * PROBE_RADIUS * _hole->Scale(), _hole->ForwardDirection(),
                            glm::length(raw) * speed, _wallLayer);
    const Vec3 slid = Slide(raw, _translationRaycasts);
    _hole->TranslatePosition(slid * speed);
    const bool isPushing = glm::dot(stick, stick) > 0;
    // Sliding has cancelled nearly the whole step, yet a thin ray ahead meets no wall within the
    // probe's radius: the unslid step is taken so the hole doesn't stick.
    if (isPushing && glm::dot(slid, slid) < STUCK_SQUARED &&
        Physics::CastRay(from, _hole->ForwardDirection(), _hole->Size() * PROBE_RADIUS * _hole->Scale(),
                         _wallLayer)
            .empty()) {
        _hole->TranslatePosition(raw * speed);
    }
}

} // namespace game::endless
