/*
 * Switches a mover between following its path and falling under physics. OnCreate gathers the
 * parts and subscribes to the FallingObject, whose state changes then lead here: entering a hole
 * drops the path and makes the body dynamic, while leaving it starts a routine that puts both back
 * a frame later if the mover is still high enough. SetAnimation remembers the gait, so that it can
 * be resumed after the flailing. The two smaller components stop the animator while it is out of
 * view and pick an idle gait at the start.
 */
#include "match/core/movers/MovableAnimation.h"

#include "engine/core/Collections.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/VisibilityCheck.h"
#include "match/core/movers/MovableSplineAdapter.h"

namespace game {

using namespace engine;

namespace {

/// From here down, a mover is on its way into the hole.
constexpr float LOST_HEIGHT = -1;

} // namespace

void MovableAnimation::OnCreate() {
    _splineAdapter = Object().GetInParents<MovableSplineAdapter>();
    _rigidbody = Object().Get<RigidBody>();
    std::ranges::copy(Object().GetAllInChildren<Collider>(), std::back_inserter(_colliders));
    // Needs the body and colliders gathered above. A mover with an adapter starts kinematic and
    // not solid, one without starts dynamic and solid.
    SetKinematic(static_cast<bool>(_splineAdapter));
    _animator = Object().GetInChildren<LimbAnimator>();
    if (_animator) {
        _currentAnimation = _animator->CurrentGait();
        if (!_fallingAnimations.empty()) {
            _fallingAnimation = GetRandom(_fallingAnimations);
        }
        Object().GetInChildren<ModelRenderer>()->Object().Add<MovableAnimationEnabler>();
    }
    Object().Get<FallingObject>()->RegisterFallingStateListener(*this);
}

void MovableAnimation::SetAnimation(Gait gait) {
    _currentAnimation = gait;
    if (_animator) {
        _animator->Play(gait);
    }
}

void MovableAnimation::SetKinematic(bool kinematic) {
    _rigidbody->SetKinematic(kinematic);
    for (const Ref<Collider>& collider : _colliders) {
        collider->SetSolid(!kinematic);
    }
}

void MovableAnimation::OnFallingStateChanged(bool falling) {
    // A restore still waiting for its frame would otherwise put a mover that has just been caught
    // again back on its path.
    _restore.Stop();
    falling ? OnHoleEnter() : OnHoleExit();
}

void MovableAnimation::OnHoleEnter() {
    if (_splineAdapter) {
        SetKinematic(false);
        _splineAdapter->RemoveSpline();
    }
    if (_fallingAnimation) {
        // Goes past SetAnimation, so _currentAnimation keeps the gait to return to.
        _animator->Play(*_fallingAnimation);
    }
}

void MovableAnimation::OnHoleExit() {
    _restore = StartRoutine(EnableAnimationDelayed());
}

Routine MovableAnimation::EnableAnimationDelayed() {
    co_await NextFrame();
    if (Object().Position().y <= LOST_HEIGHT) {
        co_return;
    }
    if (_splineAdapter) {
        SetKinematic(true);
        _rigidbody->Halt();
        _splineAdapter->ResetMovablePosition();
        _splineAdapter->RestoreSpline();
    }
    SetAnimation(_currentAnimation);
}

void MovableAnimationEnabler::OnCreate() {
    LimbAnimator* animator = Object().GetInParents<LimbAnimator>();
    animator->SetEnabled(false);
    auto& visibility = Object().GetOrAdd<VisibilityCheck>();
    visibility.onVisible.Connect(animator, [animator] { animator->SetEnabled(true); });
    visibility.onInvisible.Connect(animator, [animator] { animator->SetEnabled(false); });
}

void MovableRandomIdle::OnStart() {
    if (!_idleAnimations.empty()) {
        Object().Get<MovableAnimation>()->SetAnimation(GetRandom(_idleAnimations));
    }
}

} // namespace game
