#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/core/Signal.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Device.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

/// Everything that the engine takes from outside.
struct ApplicationSettings {
    std::filesystem::path assetFolder;
    /// Saves and logs. It must exist.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    /// In pixels. A window that is run keeps it up to date.
    IVec2 surfaceSize{540, 960};
    WallClockSettings wallClock;
    DeviceInfo device;
    /// Whether to open the sound device.
    bool sound = false;
};

/// Owns the engine's services and runs them a frame at a time. It has no loop and needs no window: a
/// program, or a test, calls Frame with whatever clock it likes.
class Application : public Service<Application> {
public:
    /// Throws StorageError.
    explicit Application(ApplicationSettings settings);
    /// Quits if that has not happened yet, then resets all static state.
    ~Application();

    /// Raised ahead of every frame, a suspended one too, with the real seconds since the last.
    Signal<double> BetweenFrames;
    /// Raised before the components hear of it.
    Signal<bool> FocusChanged;
    /// Raised after the scenes have been torn down, before the last save.
    Signal<> Quitting;

    static const std::filesystem::path& DataFolder() { return Get()._settings.dataFolder; }
    static const DeviceInfo& Device() { return Get()._settings.device; }
    static bool HasFocus() { return Get()._focused; }
    /// While something of the host's covers the game, such as a full-screen ad, the frame clocks stand still
    /// and nothing is loaded, updated or animated. Canvases are still drawn and tapped.
    static void SetSuspended(bool suspended) { Get()._suspended = suspended; }
    static bool IsSuspended() { return Get()._suspended; }
    /// Asks the program to end after this frame.
    static void RequestQuit() { Get()._quitRequested = true; }
    static bool IsQuitRequested() { return Get()._quitRequested; }

    void Frame(double realSeconds);
    /// Draws the cameras and then the overlay. Needs a Window; changes nothing in the game.
    void Draw();
    void SetFocus(bool focused);
    /// Tears the scenes down and saves. No frame may follow.
    void Quit();

private:
    struct Services;

    void RunSuspended(double realSeconds);

    ApplicationSettings _settings;
    std::unique_ptr<Services> _services;
    bool _focused = true;
    bool _suspended = false;
    bool _quitRequested = false;
    bool _quit = false;
};

} // namespace engine
