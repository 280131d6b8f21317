#pragma once

#include "engine/core/Service.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TimeBase { Scaled, Unscaled };

/// The frame clocks, in seconds since the application started. They move only when a frame begins.
class Time : public Service<Time> {
public:
    static constexpr float PHYSICS_STEP = 0.02f;
    /// A longer frame (a stall, a debugger) slows the game instead of making it jump.
    static constexpr float MAX_DELTA = 0.1f;

    /// Game time, which follows the time scale.
    static float Now() { return static_cast<float>(Get()._scaled); }
    static float Delta() { return Get()._delta; }
    /// Real time, which ignores the time scale and counts stalls in full.
    static float UnscaledNow() { return static_cast<float>(Get()._unscaled); }
    static float UnscaledDelta() { return Get()._unscaledDelta; }
    static float Delta(TimeBase base) { return base == TimeBase::Scaled ? Delta() : UnscaledDelta(); }
    static double Precise(TimeBase base) {
        return base == TimeBase::Scaled ? Get()._scaled : Get()._unscaled;
    }

    /// 0 while anything holds time, else the scale that was set.
    static float Scale() { return Get()._holders.empty() ? Get()._scale : 0; }
    static void SetScale(float scale) { Get()._scale = scale > 0 ? scale : 0; }
    /// Stops game time for as long as any holder keeps it held, whatever the scale. Each holder names
    /// itself, so that one letting go never starts time that another still holds.
    static void Hold(std::string_view holder, bool held);
    static std::int64_t FrameCount() { return Get()._frame; }
    /// How far game time has run past the last physics tick, as a share of one tick.
    static float PhysicsBlend() { return static_cast<float>(Get()._physicsDebt / PHYSICS_STEP); }

    void BeginFrame(double realSeconds);
    /// Uses up one tick's worth of game time, if that much is owed.
    bool TakePhysicsTick();

private:
    double _scaled = 0;
    double _unscaled = 0;
    double _physicsDebt = 0;
    float _delta = 0;
    float _unscaledDelta = 0;
    float _scale = 1;
    std::vector<std::string> _holders;
    std::int64_t _frame = 0;
};

/// A moment to wait for. A wait that is a whole number of frames long ends on that very frame.
class Deadline {
public:
    Deadline() = default;
    Deadline(float seconds, TimeBase base) : _due(Time::Precise(base) + seconds), _base(base) {}

    bool HasPassed() const { return Time::Precise(_base) >= _due - ROUNDING; }

private:
    static constexpr double ROUNDING = 1e-5;

    double _due = 0;
    TimeBase _base = TimeBase::Scaled;
};

} // namespace engine
