#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace engine {

/// There is no display, or no OpenGL ES 3. The message is one sentence for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    std::string title;
    /// None gives a portrait window that fits the display. A size that does not fit is made smaller, its
    /// shape kept; offscreen it is as it is.
    std::optional<IVec2> size;
    /// Shows nothing, needs no display and takes no events.
    bool offscreen = false;
};

/// Shows the message in a box of the desktop's and waits until it is closed; false when there is no display.
/// It needs no Window.
bool ShowErrorBox(const std::string& title, const std::string& message);

/// A surface with a current OpenGL ES 3 context, with depth and stencil. It can be opened before or after the
/// application, but has to outlive whatever was drawn with it.
class Window : public Service<Window> {
public:
    /// Throws WindowError.
    explicit Window(const WindowSettings& settings);
    ~Window();

    /// In real pixels, which on a dense display is more than the size that was asked for.
    IVec2 SurfaceSize() const;
    /// Four bytes a pixel, top row first.
    void SetIcon(IVec2 size, std::span<const std::uint8_t> rgba);

    /// Calls `frame` with the real seconds since its last call and shows what it drew, at the screen's target
    /// rate, until the application is asked to quit: by the game, the close button, SIGINT or SIGTERM.
    /// No frames run while the window is minimised.
    void Run(const std::function<void(double seconds)>& frame);

    // Run's steps, for a program with a loop of its own.

    /// Hands what has happened to Input, Screen and Application.
    void PumpEvents();
    void Present();

private:
    /// Keeps the video library running.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };
    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(void* context) const;
    };

    bool IsMinimized() const;
    bool IsIdle() const;
    double FrameSeconds(int rate) const;
    /// Until `due`, or, while idle, until something happens.
    void WaitForFrame(std::chrono::steady_clock::time_point due) const;
    void KeepDisplayAwake();

    Video _video;
    std::unique_ptr<SDL_Window, Closer> _window;
    std::unique_ptr<void, Closer> _context;
    bool _synchronized = false;
    float _lastInputTime = 0;
    /// Of the last event of any kind, in unscaled seconds.
    float _lastEventTime = 0;
};

} // namespace engine
