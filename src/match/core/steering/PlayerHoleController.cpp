/*
 * Moves a hole steered by hand and lets it slide along walls. Move trims the movement, applies it,
 * and tries Unstick if hardly anything is left of a real push. Call Face before Move, because the
 * casts look along the hole's forward direction, not along the movement.
 */
#include "match/core/steering/PlayerHoleController.h"

#include "engine/physics/Physics.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"

namespace game {

using namespace engine;

namespace {

// Compared with one frame's movement before the hole's speed is applied: about 0.000003 units.
constexpr float STOPPED_SQUARED = 1e-11f;

} // namespace

Vec3 PlayerHoleController::VelocityOf(Vec2 input) {
    return Vec3(input.x, 0, input.y) * JOYSTICK_SENSITIVITY;
}

void PlayerHoleController::Face(Vec2 input) {
    SetDirection({input.x, 0, input.y});
}

void PlayerHoleController::Move(Vec2 input, Vec3 movement, float modifier) {
    const Vec3 allowed = SlideAlongWalls(movement);
    _hole->TranslatePosition(allowed * _hole->Speed() * modifier);
    if (input != Vec2(0) && LengthSquared(allowed) < STOPPED_SQUARED) {
        Unstick(input);
    }
}

float PlayerHoleController::WallRadius() const {
    return WALL_RADIUS_PER_SIZE * (_hole->IsDead() ? _hole->Size() - 2 : _hole->Size());
}

Vec3 PlayerHoleController::SlideAlongWalls(Vec3 movement) const {
    const float reach = glm::length(movement) * _hole->Speed();
    for (const CastHit& hit :
         Physics::CastSphere(_hole->CurrentPosition(), WallRadius(), _hole->ForwardDirection(), reach,
                             MatchLayers::InvisibleWall().Mask())) {
        if (const float squared = LengthSquared(hit.normal);
            squared >= std::numeric_limits<float>::epsilon()) {
            // Takes out the part along the normal: (3, 0, 4) against (-1, 0, 0) leaves (0, 0, 4).
            // Dividing by the squared length allows normals that are not of unit length.
            movement -= hit.normal * glm::dot(movement, hit.normal) / squared;
        }
    }
    return movement;
}

void PlayerHoleController::Unstick(Vec2 input) {
    const LayerMask walls = MatchLayers::InvisibleWall().Mask();
    if (Physics::CastRay(_hole->CurrentPosition(), _hole->ForwardDirection(), WallRadius(), walls).empty()) {
        _hole->TranslatePosition(VelocityOf(input) * Time::Delta());
    }
}

} // namespace game
