#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/core/Signal.h"

namespace engine {

/// The picture that the game fills: as much of the drawing surface as fits between 3:4 and 9:21. Positions on
/// it are in real pixels from its bottom left corner.
class Screen : public Service<Screen> {
public:
    static constexpr float WIDEST_ASPECT = 3.0f / 4;
    static constexpr float NARROWEST_ASPECT = 9.0f / 21;

    explicit Screen(IVec2 surfaceSize) { SetSurfaceSize(surfaceSize); }

    Signal<> Resized;

    /// Never smaller than 1 by 1.
    static IVec2 Size() { return Get()._size; }
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    /// Width over height.
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

    /// The picture and the bars around it.
    static IVec2 SurfaceSize() { return Get()._surfaceSize; }
    /// The picture's bottom left corner on the surface.
    static IVec2 Origin() { return (SurfaceSize() - Size()) / 2; }
    /// Turns a position measured from the picture's top left corner into ours, and back.
    static Vec2 FlipY(Vec2 position) { return {position.x, static_cast<float>(Height()) - position.y}; }

    /// Frames a second that a window aims for.
    static int TargetFrameRate() { return Get()._targetFrameRate; }
    static void SetTargetFrameRate(int rate) { Get()._targetFrameRate = std::max(rate, 1); }
    /// Frames a second that a window keeps to once nothing has happened for a while, where what is shown then
    /// moves by less than a pixel a frame; 0, the default, keeps to the target rate. Any input brings back
    /// the target rate for the very next frame.
    static int IdleFrameRate() { return Get()._idleFrameRate; }
    static void SetIdleFrameRate(int rate) { Get()._idleFrameRate = std::max(rate, 0); }
    /// Whether the window is keeping to the idle rate now, below the target.
    static bool IsPacedForIdle() { return Get()._pacedForIdle; }
    void SetPacedForIdle(bool paced) { _pacedForIdle = paced; }
    /// Seconds without input after which the display may go to sleep.
    static int SleepTimeout() { return Get()._sleepTimeout; }
    static void SetSleepTimeout(int seconds) { Get()._sleepTimeout = seconds; }

    void SetSurfaceSize(IVec2 size);

private:
    IVec2 _surfaceSize{0};
    IVec2 _size{0};
    int _targetFrameRate = 60;
    int _idleFrameRate = 0;
    bool _pacedForIdle = false;
    int _sleepTimeout = 0;
};

} // namespace engine
