/*
 * Drives a vehicle towards a target by setting its pose each frame rather than by forces. Each
 * update turns the bearing of the target into a turn rate in degrees a second, and that one rate
 * then sets the speed, the heading, the wheels' angle and the skid effects. The body is kinematic
 * while the component is enabled; disabling it hands the body back to physics at the speed last
 * driven.
 */
#include "endless/giftcar/ArcadeVehicle.h"

#include "endless/giftcar/SkidMarks.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace game::endless {

using namespace engine;

namespace {

/// The signed angle in degrees from `from` to `to`, both level, positive to the right (the world is
/// left-handed, so a turn to the right is a positive turn about y).
float SignedYaw(Vec3 from, Vec3 to) {
    // The cross and dot products share the same scale, so neither vector need be normalised: from
    // (0, 0, 1) to (1, 0, 0) gives 90.
    const float angle = std::atan2(from.z * to.x - from.x * to.z, from.x * to.x + from.z * to.z);
    return glm::degrees(angle);
}

} // namespace

void ArcadeVehicle::Place(Vec3 position, Quat rotation) {
    _speed = 0;
    SetSkidding(false);
    if (RigidBody* body = Object().Get<RigidBody>()) {
        body->Teleport(position, rotation);
        body->Halt();
    } else {
        Object().SetPose(position, rotation);
    }
}

void ArcadeVehicle::OnEnable() {
    if (RigidBody* body = Object().Get<RigidBody>()) {
        body->Halt();
        body->SetKinematic(true);
    }
}

void ArcadeVehicle::OnDisable() {
    SetSkidding(false);
    if (RigidBody* body = Object().Get<RigidBody>()) {
        body->SetKinematic(false);
        // Whatever speed it had carries it on, into the hole or past it.
        body->SetVelocity(Object().Forward() * _speed);
    }
}

void ArcadeVehicle::OnUpdate() {
    const float seconds = Time::Delta();
    if (!target || seconds <= 0) {
        return;
    }
    const float turnRate = SteerTowardTarget(seconds);
    Drive(seconds, turnRate);
    TurnWheels(seconds, turnRate);
    // Speed times turn rate in radians is the sideways acceleration: 10 units a second at 90
    // degrees a second pull about 15.7.
    SetSkidding(_speed * glm::radians(std::abs(turnRate)) > _settings.skidPull);
}

float ArcadeVehicle::SteerTowardTarget(float seconds) {
    Vec3 toTarget = target->Position() - Object().Position();
    toTarget.y = 0;
    Vec3 forward = Object().Forward();
    forward.y = 0;
    if (glm::length(toTarget) < 0.01f || glm::length(forward) < 0.01f) {
        return 0;
    }
    const float wanted = SignedYaw(forward, toTarget);
    const float reach = _settings.steerRate * seconds;
    // Never turns past the target: at a steer rate of 120 over 0.05 s the reach is 6 degrees, so a
    // gap of 3 gives a rate of 60 and a gap of 30 gives 120. The division relies on the caller
    // having turned away a frame of no length.
    return std::clamp(wanted, -reach, reach) / seconds;
}

void ArcadeVehicle::Drive(float seconds, float turnRate) {
    // The sharper the turn, the lower the speed it can hold.
    const float sharpness = std::min(std::abs(turnRate) / _settings.steerRate, 1.0f);
    const float share = 1 - (1 - _settings.cornerSpeedShare) * sharpness;
    const float wanted = _settings.maxSpeed * share;
    const float change = _settings.acceleration * seconds;
    // Braking is twice as quick as speeding up: with a change of 1, a speed of 8 drops to 6 when 5
    // is wanted, but rises only to 9 when 12 is.
    _speed = std::clamp(wanted, _speed - 2 * change, _speed + change);

    const Quat heading = glm::angleAxis(glm::radians(turnRate * seconds), UP) * Object().Rotation();
    // Moves along the new heading, not the old one, so that the path bends in the same frame as
    // the body.
    Vec3 position = Object().Position() + heading * FORWARD * (_speed * seconds);
    if (RigidBody* body = Object().Get<RigidBody>()) {
        body->Teleport(position, heading);
    } else {
        Object().SetPose(position, heading);
    }
}

void ArcadeVehicle::TurnWheels(float seconds, float turnRate) {
    // Distance over radius is the roll in radians; the remainder keeps the angle from growing
    // until a float loses its small steps.
    _wheelSpin = std::fmod(_wheelSpin + glm::degrees(_speed * seconds / _settings.wheelRadius), 360.0f);
    const float steer = std::clamp(turnRate / _settings.steerRate, -1.0f, 1.0f) * _settings.wheelLock;
    for (const Ref<SceneObject>& wheel : wheels) {
        if (!wheel) {
            continue;
        }
        const bool front = wheel->LocalPosition().z > 0;
        const Quat spin = glm::angleAxis(glm::radians(_wheelSpin), RIGHT);
        const Quat turn = glm::angleAxis(glm::radians(front ? steer : 0), UP);
        // The spin applies first, about the axle, and the steering then turns the spinning wheel;
        // the other way round, a steered wheel would wobble.
        wheel->SetLocalRotation(turn * spin);
    }
}

void ArcadeVehicle::SetSkidding(bool skidding) {
    // Called every driven frame, so the marks and smoke are told only of a change.
    if (skidding == _skidding) {
        return;
    }
    _skidding = skidding;
    if (skidMarks) {
        skidMarks->SetSkidding(skidding);
    }
    if (smoke) {
        skidding ? smoke->Play() : smoke->Stop();
    }
}

} // namespace game::endless
