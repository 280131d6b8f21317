/*
 * Moves objects along splines and keeps vehicles from running into each other. The manager runs on
 * the physics step, the update and the late update, each time driving the controllers set to that
 * phase. It advances them first, then lets those with a length adjust their throttle, which Pace
 * applies at the next advance. Progress is kept in _share, a fraction of the path's length, while
 * _position and _heading are what other traffic looks at.
 */
#include "match/core/movers/SplineController.h"

#include "engine/core/Time.h"

namespace game {

using namespace engine;

namespace {

/// Units a second, beyond its own speed, at which a mover that was pulled off its path returns to it.
constexpr float CATCH_UP = 5;
/// The share of a turn that is made in a second, were it kept up.
constexpr float TURN_RATE = 9;
/// How far ahead and behind it looks for its heading, which rounds off corners.
constexpr float LOOK_AHEAD = 1;
constexpr float HEADWAY = 2.5f;
constexpr float HALF_LANE = 2;
constexpr float THROTTLE_RATE = 3.5f;
constexpr float PATIENCE = 4;

} // namespace

void SplineController::OnStart() {
    if (SplineControllerManager::Instance) {
        SplineControllerManager::Instance->RegisterController(*this);
    }
}

void SplineController::SetRelativePosition(float share) {
    _share = share;
    _jumps = true;
}

void SplineController::Advance(float seconds) {
    const Spline& line = spline->line;
    // Distance over length gives a share: a pace of 5 for 0.1 seconds on a path of 50 adds 0.01.
    // The lower bound keeps a path without length from dividing by 0.
    _share += (forward ? Pace() : -Pace()) * seconds / std::max(line.Length(), 1e-3f);
    // Beyond an end of an open path the mover turns round: 1.02 sends it backward, -0.02 forward,
    // and the clamp below drops the excess. A closed path wraps instead, so -0.1 becomes 0.9.
    if (!line.IsClosed() && _share != Clamp01(_share)) {
        forward = _share < 0;
    }
    _share = line.IsClosed() ? glm::fract(_share) : Clamp01(_share);

    const float at = _share * line.Length();
    const Vec3 way = Normalized(line.PositionAt(at + LOOK_AHEAD) - line.PositionAt(at - LOOK_AHEAD)) *
                     (forward ? 1.0f : -1.0f);
    // `way` flips with the direction, so movers with the same offset that go opposite ways keep to
    // opposite sides of the line.
    const Vec3 goal = spline->Object().ToWorld(line.PositionAt(at) + glm::cross(UP, way) * offset);
    const Quat facing = spline->Object().Rotation() * LookRotation(way);
    const bool jumps = std::exchange(_jumps, false);
    _position = jumps ? goal : MoveTowards(Object().Position(), goal, (speed + CATCH_UP) * seconds);
    Object().SetPose(_position, jumps ? facing
                                      : glm::normalize(glm::slerp(Object().Rotation(), facing,
                                                                  Clamp01(TURN_RATE * seconds))));
    _heading = facing * FORWARD;
}

bool SplineController::IsBlockedBy(const SplineController& other) const {
    const Vec3 apart = other._position - _position;
    const float ahead = glm::dot(apart, _heading);
    const float alignment = glm::dot(_heading, other._heading);
    // Crossing traffic shows its side: a vehicle 4 long needs a half width of 2 when parallel, but
    // 4 at a right angle.
    const float width = HALF_LANE + (1 - std::abs(alignment)) * other.length / 2;
    // Lengths of 4 and 6 give a reach of 5 + 2.5 = 7.5 between centres. Oncoming traffic, with an
    // alignment of -0.7 or less, does not block.
    return ahead > 0 && ahead < (length + other.length) / 2 + HEADWAY && alignment > -0.7f &&
           std::abs(glm::dot(apart, glm::cross(UP, _heading))) < width;
}

void SplineController::GiveWay(const std::vector<SplineController*>& traffic, float seconds) {
    // Of two that block each other, the earlier in the list goes first.
    bool hasPriority = false;
    bool blocked = false;
    for (const SplineController* other : traffic) {
        // Turns true at its own place in the list, so it ignores a mutual block just with those
        // after it.
        hasPriority = hasPriority || other == this;
        blocked =
            blocked || (other != this && IsBlockedBy(*other) && !(hasPriority && other->IsBlockedBy(*this)));
    }
    // Time adds up while it is blocked and nearly still, and is kept while it is blocked but
    // moving. After 4 seconds it therefore drives on until its way is clear, which frees rings of
    // vehicles that priority between pairs cannot.
    _waited = blocked && _throttle < 0.1f ? _waited + seconds : blocked ? _waited : 0;
    _throttle = MoveTowards(_throttle, blocked && _waited < PATIENCE ? 0 : 1, THROTTLE_RATE * seconds);
}

void SplineControllerManager::OnPhysicsTick() {
    Drive(SplineController::Phase::PhysicsStep, Time::PHYSICS_STEP);
}

void SplineControllerManager::OnUpdate() {
    Drive(SplineController::Phase::Frame, Time::Delta());
}

void SplineControllerManager::OnLateUpdate() {
    Drive(SplineController::Phase::LateFrame, Time::Delta());
}

void SplineControllerManager::Drive(SplineController::Phase phase, float seconds) {
    _traffic.clear();
    for (const Ref<SplineController>& controller : _controllerList) {
        if (controller && controller->phase == phase && controller->IsRunning() && controller->spline) {
            controller->Advance(seconds);
            if (controller->length > 0) {
                _traffic.push_back(controller.Get());
            }
        }
    }
    // A separate pass, so that all the vehicles compare positions from after the move.
    for (SplineController* vehicle : _traffic) {
        vehicle->GiveWay(_traffic, seconds);
    }
}

} // namespace game
