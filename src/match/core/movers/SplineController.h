#pragma once

#include "engine/motion/Spline.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// A way for movers, in its object's space.
class SplinePath : public engine::Component {
public:
    explicit SplinePath(engine::Spline spline) : line(std::move(spline)) {}

    const engine::Spline line;
};

/// Moves its object round a closed path, or to and fro along an open one, when its manager says so.
class SplineController : public engine::Component {
public:
    enum class Phase { Frame, LateFrame, PhysicsStep };

    Phase phase = Phase::Frame;
    /// Without one it leaves its object alone.
    engine::Ref<SplinePath> spline;
    float speed = 0;
    bool forward = true;
    /// To the right of the way it is going.
    float offset = 0;
    /// Above 0 it is traffic of that length, which waits for the traffic in front of it.
    float length = 0;

    /// From 0, the start of its path, to 1. Its object jumps there at the next advance.
    void SetRelativePosition(float share);
    float RelativePosition() const { return _share; }
    /// Units a second, as it really goes.
    float Pace() const { return spline ? speed * _throttle : 0; }
    void Advance(float seconds);
    /// Brakes for the others, and for a moment only where several block each other.
    void GiveWay(const std::vector<SplineController*>& traffic, float seconds);

private:
    void OnStart() override;

    bool IsBlockedBy(const SplineController& other) const;

    float _share = 0;
    float _throttle = 1;
    float _waited = 0;
    bool _jumps = true;
    engine::Vec3 _position{0};
    engine::Vec3 _heading = engine::FORWARD;
};

/// Drives all the controllers of a map, which have no callbacks of their own.
class SplineControllerManager : public engine::Component {
public:
    static inline engine::Ref<SplineControllerManager> Instance;

    void RegisterController(SplineController& controller) { _controllerList.emplace_back(controller); }

private:
    void OnCreate() override { Instance = this; }
    void OnPhysicsTick() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Drive(SplineController::Phase phase, float seconds);

    std::vector<engine::Ref<SplineController>> _controllerList;
    std::vector<SplineController*> _traffic;
};

} // namespace game
