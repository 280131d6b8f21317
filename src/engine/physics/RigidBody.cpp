/*
 * Keeps a body's state between steps and tells the dynamics when it needs attention. Wake enlists
 * it for simulation, Rest takes away its speed and its awake mark, and a pose change from outside
 * is noted as an edit. Poses that physics itself writes go through Show, which keeps them from
 * counting as edits.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/FloorGap.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(_def.kinematic, kinematic) != kinematic) {
        // The new setting is stored before this, since Wake refuses a kinematic body.
        kinematic ? Rest() : Wake();
    }
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (std::exchange(_velocity, velocity) != velocity) {
        Wake();
    }
}

void RigidBody::Halt() {
    _velocity = _angularVelocity = Vec3(0);
}

void RigidBody::Teleport(Vec3 position, Quat rotation) {
    Object().SetPose(position, rotation);
    // With all three poses equal there is nothing to glide between.
    _pose = _previous = _shown = ObjectPose();
}

void RigidBody::Teleport(Vec3 position) {
    Teleport(position, Object().Rotation());
}

void RigidBody::Wake() {
    // The exchange stands last, so that a kinematic or disabled body is not marked awake without
    // being enlisted.
    if (_def.kinematic || !IsRunning() || std::exchange(_awake, true)) {
        return;
    }
    _pose = _previous = _shown = ObjectPose();
    _stillSeconds = 0;
    PhysicsWorld::Get().dynamics.Enlist(*this);
}

void RigidBody::Rest() {
    _awake = false;
    _carry = 0;
    Halt();
}

FloorGap* RigidBody::HeldBy() const {
    return _gap.Get();
}

void RigidBody::OnEnable() {
    PhysicsWorld& world = PhysicsWorld::Get();
    _serial = world.NextSerial();
    _enabledAtStep = world.dynamics.StepCount();
    _displaced = !_def.startsAtRest;
    RebindColliders();
    OnPoseChanged();
    if (_displaced || _velocity != Vec3(0)) {
        Wake();
    }
}

void RigidBody::OnDisable() {
    if (_gap) {
        _gap->Release(*this);
    }
    Rest();
    RebindColliders();
}

void RigidBody::OnPoseChanged() {
    if (!_showing && IsRunning() && !std::exchange(_edited, true)) {
        PhysicsWorld::Get().dynamics.NoteEdit(*this);
    }
}

void RigidBody::RebindColliders() {
    for (Collider* collider : Object().GetAllInChildren<Collider>(Search::All)) {
        collider->FindBody();
    }
}

Collider* RigidBody::FirstSolidCollider() const {
    const auto found = std::ranges::find_if(_colliders, [](const Collider* collider) {
        return collider->IsSolid() && !collider->KnownVolume().IsFlat();
    });
    return found == _colliders.end() ? nullptr : *found;
}

Vec3 RigidBody::CenterOfMass() const {
    Vec3 sum(0);
    float total = 0;
    for (const Collider* collider : _colliders) {
        const Volume& volume = collider->KnownVolume();
        const Vec3 half = volume.halfCore + volume.radius;
        // A body with nothing solid still turns about its middle.
        const float weight = collider->IsSolid() || _colliders.size() == 1 ? half.x * half.y * half.z : 0;
        sum += (volume.center - _pose.position) * weight;
        total += weight;
    }
    return total > 0 ? _pose.position + sum / total : _pose.position;
}

RigidBody::Pose RigidBody::ObjectPose() const {
    return {Object().Position(), Object().Rotation()};
}

// A parent's move leaves the local pose as it was, and so gives false. Both exchanges run before
// the test, so neither stored value goes stale.
bool RigidBody::TakeLocalChange() {
    const Pose pose{Object().LocalPosition(), Object().LocalRotation()};
    const bool moved = std::exchange(_localPose, pose) != pose;
    const bool scaled = std::exchange(_localScale, Object().LocalScale()) != Object().LocalScale();
    return moved || scaled;
}

void RigidBody::Show(const Pose& pose) {
    _showing = true;
    Object().SetPose(pose.position, pose.rotation);
    _showing = false;
    // Reading the pose back also asks to be told of the next change.
    _shown = ObjectPose();
    // Stores the local pose just written, or the next call would take it for a move by hand.
    TakeLocalChange();
}

} // namespace engine
