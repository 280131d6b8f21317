#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/QuietConsole.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowEvents.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr IVec2 PLAIN_SIZE{540, 960};
constexpr IVec2 SMALLEST_SIZE{180, 320};
constexpr std::chrono::milliseconds MINIMIZED_NAP{100};
/// After this long without an event, a window keeps to the screen's idle frame rate.
constexpr float IDLE_SECONDS = 2;
/// Mesa's software renderer starts a thread for every core and wakes them all for each batch it draws. More
/// than this few cost more in waking than they gain for a phone-sized picture, and crowd a shared machine.
constexpr unsigned SOFTWARE_RENDERER_THREADS = 8;

/// Unless the player has chosen a number.
void LimitSoftwareRendererThreads() {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, SOFTWARE_RENDERER_THREADS);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

IVec2 FittedSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return PLAIN_SIZE;
    }
    // The rest is for the title bar, and a little air.
    const int unit = std::min(usable.h / 16, usable.w / 9) * 9 / 10;
    return glm::max(IVec2(9, 16) * unit, SMALLEST_SIZE);
}

/// A size that was asked for, made small enough for the display, which is left as much air as FittedSize.
IVec2 Fitted(IVec2 asked) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return asked;
    }
    const IVec2 size = FitWithin(asked, IVec2(usable.w, usable.h) * 9 / 10);
    if (size != asked) {
        Log::Info("A window of {}x{} would not fit on the screen, so it is {}x{}", asked.x, asked.y, size.x,
                  size.y);
    }
    return size;
}

/// Without a display the library falls back on drivers that show nothing.
bool ShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool wasAskedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    return !wasAskedFor && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

SDL_Window* Open(const WindowSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const IVec2 size = settings.offscreen ? settings.size.value_or(PLAIN_SIZE)
                       : settings.size    ? Fitted(*settings.size)
                                          : FittedSize();
    const Uint32 kind =
        settings.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                            size.y, SDL_WINDOW_OPENGL | kind);
}

} // namespace

bool ShowErrorBox(const std::string& title, const std::string& message) {
    const auto isSet = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        return false;
    }
    const QuietConsole quiet;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

Window::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody would collect the quit event that a signal is turned into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    LimitSoftwareRendererThreads();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const QuietConsole quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || ShowsNothing()) {
        SDL_Quit();
        throw WindowError(
            "No display was found to open a window on: start the game from a graphical desktop.");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

void Window::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::Closer::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

Window::Window(const WindowSettings& settings)
    : _video(settings.offscreen), _window(Open(settings)),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr) {
    if (!_context) {
        throw WindowError(
            fmt::format("The graphics driver does not offer OpenGL ES 3.0 ({}).", SDL_GetError()));
    }
    if (!settings.offscreen) {
        SDL_SetWindowMinimumSize(_window.get(), SMALLEST_SIZE.x, SMALLEST_SIZE.y);
        _synchronized = SDL_GL_SetSwapInterval(1) == 0;
    }
}

Window::~Window() = default;

IVec2 Window::SurfaceSize() const {
    IVec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void Window::SetIcon(IVec2 size, std::span<const std::uint8_t> rgba) {
    Check(std::ssize(rgba) == size.x * size.y * 4, "An icon's pixels do not match its size");
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.x,
                                                           size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::Run(const std::function<void(double seconds)>& frame) {
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    for (PumpEvents(); !Application::IsQuitRequested(); PumpEvents()) {
        if (IsMinimized()) {
            std::this_thread::sleep_for(MINIMIZED_NAP);
            continue;
        }
        const Clock::time_point now = Clock::now();
        frame(Duration(now - std::exchange(last, now)).count());
        Present();
        const int idleRate = Screen::IdleFrameRate();
        const bool paced = IsIdle() && idleRate > 0 && idleRate < Screen::TargetFrameRate();
        Screen::Get().SetPacedForIdle(paced);
        const int rate = paced ? idleRate : Screen::TargetFrameRate();
        due = std::max(due + std::chrono::round<Clock::duration>(Duration(FrameSeconds(rate))), Clock::now());
        WaitForFrame(due);
    }
}

void Window::PumpEvents() {
    SDL_PumpEvents();
    Screen::Get().SetSurfaceSize(SurfaceSize());
    IVec2 windowSize;
    SDL_GetWindowSize(_window.get(), &windowSize.x, &windowSize.y);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        DispatchWindowEvent(event, glm::max(windowSize, IVec2(1)));
        _lastEventTime = Time::UnscaledNow();
    }
    KeepDisplayAwake();
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED;
}

bool Window::IsIdle() const {
    return Time::UnscaledNow() - _lastEventTime >= IDLE_SECONDS;
}

/// Frames look even only when each is shown for the same number of refreshes, so a rate of 60 means 72 on a
/// 144 Hz display.
double Window::FrameSeconds(int rate) const {
    SDL_DisplayMode mode;
    if (!_synchronized || SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) != 0 ||
        mode.refresh_rate <= 0) {
        return 1.0 / rate;
    }
    // The reported rate is cut to whole hertz. Erring on the fast side lets the display set the pace.
    const int refreshRate = mode.refresh_rate + 1;
    return std::max(refreshRate / rate, 1) / static_cast<double>(refreshRate);
}

void Window::WaitForFrame(Clock::time_point due) const {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
    if (Screen::IsPacedForIdle() && left.count() > 0) {
        // An event ends the wait, so that the frame that answers it comes at once.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
    } else {
        std::this_thread::sleep_until(due);
    }
}

void Window::KeepDisplayAwake() {
    if (Input::IsAnythingHeld()) {
        _lastInputTime = Time::UnscaledNow();
    }
    const bool idle = Time::UnscaledNow() - _lastInputTime >= static_cast<float>(Screen::SleepTimeout());
    if (idle || !Application::HasFocus()) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

} // namespace engine
