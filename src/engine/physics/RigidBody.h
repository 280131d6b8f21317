#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Collider;
class FloorGap;
class Trigger;

struct RigidBodyDef {
    float mass = 1;
    /// Moved only through its object's pose.
    bool kinematic = false;
    /// Stays as it was placed, and costs nothing, until something disturbs it.
    bool startsAtRest = false;
    /// 0 turns gravity off.
    float gravityScale = 1;
    /// The shares of the velocities that are lost in a second.
    float drag = 0;
    float angularDrag = 0.3f;
    float friction = 0.7f;
    /// About each world axis: 1 turns freely, 0 is frozen.
    Vec3 turnFreedom{1};
};

/// Lets physics move an object. Its shape is that of the solid colliders at and below the object, and it
/// meets what the layer of the first of them meets.
///
/// Moving or scaling the object by hand is always allowed, and wakes it. A parent that moves takes a resting
/// body along without waking it.
class RigidBody : public Component {
public:
    explicit RigidBody(const RigidBodyDef& def = {}) : _def(def) {}

    /// One of its colliders entered or left a trigger. Raised after the trigger's own signal.
    Signal<Trigger&> EnteredTrigger;
    Signal<Trigger&> LeftTrigger;

    const RigidBodyDef& Def() const { return _def; }
    bool IsKinematic() const { return _def.kinematic; }
    void SetKinematic(bool kinematic);
    void SetTurnFreedom(Vec3 freedom) { _def.turnFreedom = freedom; }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second, about the world's axes.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    /// Zeroes both velocities.
    void Halt();

    /// Puts it there at once, with its velocities unchanged.
    void Teleport(Vec3 position, Quat rotation);
    void Teleport(Vec3 position);

    /// Whether it is being simulated. It comes to rest by itself.
    bool IsAwake() const { return _awake; }
    void Wake();

    /// The enabled ones, solid or not.
    const std::vector<Collider*>& Colliders() const { return _colliders; }
    /// The gap that has taken it, if any.
    FloorGap* HeldBy() const;

private:
    friend class Collider;
    friend class Dynamics;
    friend class FloorGap;
    friend class Solver;

    struct Pose {
        Vec3 position{0};
        Quat rotation = NO_ROTATION;

        bool operator==(const Pose&) const = default;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

    void RebindColliders();
    Collider* FirstSolidCollider() const;
    Vec3 CenterOfMass() const;
    Pose ObjectPose() const;
    bool TakeLocalChange();
    void Show(const Pose& pose);
    void Rest();

    RigidBodyDef _def;
    std::vector<Collider*> _colliders;
    Ref<FloorGap> _gap;

    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};

    // While awake: the object's pose after the last two steps, and the blend of them that it was last given.
    Pose _pose;
    Pose _previous;
    Pose _shown;
    // Tell a move of the object itself from a move of its parent.
    Pose _localPose;
    Vec3 _localScale{1};

    std::uint32_t _serial = 0;
    std::int64_t _enabledAtStep = 0;
    float _stillSeconds = 0;
    /// How much of its gap's movement it shares, 0..1.
    float _carry = 0;
    bool _awake = false;
    bool _listed = false;
    bool _edited = false;
    bool _showing = false;
    bool _movedByHand = false;
    /// It no longer stands as it was placed, so it may lean on anything near it.
    bool _displaced = false;
};

} // namespace engine
