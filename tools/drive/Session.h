#pragma once

#include "app/Game.h"
#include "drive/Autoplayer.h"
#include "drive/EndlessAutoplayer.h"
#include "drive/EventLog.h"
#include "drive/FrameStats.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "foundation/state/GameState.h"

namespace game::drive {

/// One run of the game on a virtual clock, with what the commands need to watch it.
class Session {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit Session(const Options& options);

    /// Boots and runs the first frame, unless that has happened.
    void Boot();
    // Both throw CommandError once the game has quit.
    void CheckRunning() const;
    void Frame();
    void Wait(double seconds);
    /// Runs frames until `done`, which is tested first; false if that takes longer than `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    void Screenshot(const std::filesystem::path& file);
    bool IsAutoplaying() const { return _autoplays; }
    void SetAutoplay(bool on);

    /// Seconds of frames run so far, suspended ones included.
    double Elapsed() const { return static_cast<double>(_frames) * FRAME_SECONDS; }
    GameState State() const;
    Game& TheGame() { return _game; }
    EventLog& Events() { return _events; }
    FrameStats& Stats() { return _stats; }
    /// The script's own chance, which leaves the game's alone.
    engine::Generator& Chance() { return _chance; }

private:
    Options Complete(Options options);
    void Draw();

    std::optional<engine::TemporaryFolder> _temporaryFolder;
    Options _options;
    std::optional<engine::Window> _surface;
    EventLog _events;
    Game _game;
    FrameStats _stats;
    engine::Generator _chance;
    Autoplayer _autoplayer;
    EndlessAutoplayer _endlessAutoplayer;
    bool _autoplays = false;
    long _frames = 0;
};

} // namespace game::drive
