#pragma once

#include "match/core/movers/LimbAnimator.h"
#include "match/core/objects/FallingObject.h"

namespace engine {
class Collider;
class RigidBody;
} // namespace engine

namespace game {

class MovableSplineAdapter;

/// Hands a mover over to physics while a hole has it, and takes it back after a near miss.
class MovableAnimation : public engine::Component, public IFallingStateListener {
public:
    explicit MovableAnimation(std::vector<Gait> fallingAnimations = {})
        : _fallingAnimations(std::move(fallingAnimations)) {}

    void SetAnimation(Gait gait);
    /// A kinematic mover also passes through things.
    void SetKinematic(bool kinematic);
    void OnFallingStateChanged(bool falling) override;

private:
    void OnCreate() override;

    void OnHoleEnter();
    void OnHoleExit();
    engine::Routine EnableAnimationDelayed();

    std::vector<Gait> _fallingAnimations;
    engine::Ref<LimbAnimator> _animator;
    Gait _currentAnimation = Gait::Still;
    std::optional<Gait> _fallingAnimation;
    engine::Ref<MovableSplineAdapter> _splineAdapter;
    engine::RoutineHandle _restore;
    engine::Ref<engine::RigidBody> _rigidbody;
    std::vector<engine::Ref<engine::Collider>> _colliders;
};

/// Lets an animator run only while some camera sees it.
class MovableAnimationEnabler : public engine::Component {
    void OnCreate() override;
};

class MovableRandomIdle : public engine::Component {
public:
    explicit MovableRandomIdle(std::vector<Gait> idleAnimations)
        : _idleAnimations(std::move(idleAnimations)) {}

private:
    void OnStart() override;

    std::vector<Gait> _idleAnimations;
};

} // namespace game
