#pragma once

#include "match/core/movers/LimbAnimator.h"
#include "match/core/movers/SplineController.h"

namespace game {

using SplineList = std::vector<engine::Ref<SplinePath>>;

/// Steers the SplineController of its object, and remembers its path while a hole has it.
class MovableSplineAdapter : public engine::Component {
public:
    void SetInitialPosition(float share) { _splineController->SetRelativePosition(share); }
    /// Backward unless it is above 0.
    void SetSpeed(float speed);
    void SetXOffset(float offset) { _splineController->offset = offset; }
    void SetSpline(SplinePath& spline) { _splineController->spline = _cachedSpline = spline; }
    void RemoveSpline() { _splineController->spline = nullptr; }
    void RestoreSpline() { _splineController->spline = _cachedSpline; }
    /// Stands it upright.
    void ResetMovablePosition();

private:
    void Build() override { _splineController = Object().GetOrAdd<SplineController>(); }

    engine::Ref<SplineController> _splineController;
    engine::Ref<SplinePath> _cachedSpline;
};

/// Gives a mover a new pace, direction and lane for each of its lives.
class MovableRandomWalk : public engine::Component {
public:
    struct WalkAnimation {
        Gait animation = Gait::Walk;
        float minSpeed = 1;
        float maxSpeed = 1;
    };

    /// There must be a walk. `xOffsets` is a range.
    MovableRandomWalk(std::vector<WalkAnimation> walkAnimations, engine::Vec2 xOffsets)
        : _walkAnimations(std::move(walkAnimations)), _xOffsets(xOffsets) {}

    /// Does nothing while it walks.
    void SetRandomWalk();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { _isWalking = false; }

    std::vector<WalkAnimation> _walkAnimations;
    engine::Vec2 _xOffsets;
    bool _isInitialized = false;
    bool _isWalking = false;
};

/// Puts a mover that belongs to no set somewhere near one of its paths.
class MovablePrespawn : public engine::Component {
public:
    explicit MovablePrespawn(SplineList splines) : _splines(std::move(splines)) {}

private:
    void OnStart() override;
    /// After the walk, whose lane it replaces.
    int StartOrder() const override { return 1; }

    SplineList _splines;
};

} // namespace game
