/*
 * Chooses how movers travel and passes it to their SplineController through the adapter.
 * MovableRandomWalk draws a gait, speed, direction and offset for each life, and MovablePrespawn
 * then gives a lone mover a random point on a path and a new offset.
 */
#include "match/core/movers/MovableSplineAdapter.h"

#include "engine/core/Collections.h"
#include "engine/core/Vectors.h"
#include "match/core/movers/MovableAnimation.h"

namespace game {

using namespace engine;

namespace {

constexpr float ROAMING_WIDTH = 5;

} // namespace

void MovableSplineAdapter::SetSpeed(float speed) {
    _splineController->forward = speed > 0;
    // A speed of -3 is kept as 3 with `forward` false, since the controller applies the sign
    // itself.
    _splineController->speed = std::abs(speed);
}

void MovableSplineAdapter::ResetMovablePosition() {
    // Its heading stays, or a car would be seen to spin back into its lane.
    Object().SetLocalRotation(FromYaw(YawOf(Object().LocalRotation())));
}

void MovableRandomWalk::OnEnable() {
    // The first enable comes before OnStart, which draws the first walk; later ones draw here.
    if (_isInitialized) {
        SetRandomWalk();
    }
}

void MovableRandomWalk::OnStart() {
    _isInitialized = true;
    SetRandomWalk();
}

void MovableRandomWalk::SetRandomWalk() {
    if (std::exchange(_isWalking, true)) {
        return;
    }
    const WalkAnimation& walk = GetRandom(_walkAnimations);
    const bool forward = Random::Value() < 0.5f;
    const float speed = Random::Range(walk.minSpeed, walk.maxSpeed);
    auto& adapter = *Object().Get<MovableSplineAdapter>();
    adapter.SetSpeed(forward ? speed : -speed);
    adapter.SetXOffset(RandomBetween(_xOffsets));
    Object().Get<MovableAnimation>()->SetAnimation(walk.animation);
}

void MovablePrespawn::OnStart() {
    auto& adapter = *Object().Get<MovableSplineAdapter>();
    adapter.SetInitialPosition(Random::Value());
    adapter.SetXOffset(Random::Range(-ROAMING_WIDTH, ROAMING_WIDTH));
    adapter.SetSpline(*GetRandom(_splines));
}

} // namespace game
