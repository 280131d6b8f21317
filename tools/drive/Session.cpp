/*
 * Runs the game in fixed frames of 1/60 s, so that game time follows the frames run and not the
 * real clock. Wait and RunUntil turn seconds into frames and go through Frame, which refuses to
 * run after a quit, lets an autoplayer steer, advances the engine and then draws if rendering is
 * on. The constructor completes the options before the game is built from them.
 */
#include "drive/Session.h"

#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "foundation/state/GameStateController.h"

namespace game::drive {
namespace {

long ToFrames(double seconds) {
    // Rounds to the nearest frame: 0.5 s gives 30 frames, and less than 1/120 s gives none.
    return std::lround(seconds / Session::FRAME_SECONDS);
}

} // namespace

// Members are built in the order of their declaration, which this relies on: Complete fills
// _temporaryFolder, _game reads the finished _options, and _chance needs the seed that Complete
// guarantees.
Session::Session(const Options& options)
    : _options(Complete(options)),
      _game(_options, RemoteConfiguration::Find(_options.configFile, _options.dataFolder)),
      _chance(*_options.seed) {
    _events.ListenToServices();
}

Options Session::Complete(Options options) {
    if (options.dataFolder.empty()) {
        // The session owns this folder. Being declared before _game, it is destroyed after it.
        options.dataFolder = _temporaryFolder.emplace().Path();
    }
    if (options.language.empty()) {
        options.language = "English";
    }
    // A fixed default lets runs without a given seed start _chance alike.
    options.seed = options.seed.value_or(1);
    options.size = options.size.value_or(engine::ApplicationSettings().surfaceSize);
    options.now = options.now.value_or(engine::WallClockSettings().start);
    return options;
}

void Session::Boot() {
    if (!_game.HasBooted()) {
        _game.Boot();
        Frame();
    }
}

void Session::CheckRunning() const {
    if (engine::Application::IsQuitRequested()) {
        throw CommandError("the game has quit");
    }
}

void Session::Frame() {
    CheckRunning();
    ++_frames;
    if (_autoplays && EndlessAutoplayer::IsInScene()) {
        _endlessAutoplayer.Steer();
    } else if (_autoplays) {
        // This comes before the other autoplayer steers, so that letting go cannot undo this
        // frame's steering.
        _endlessAutoplayer.LetGo();
        _autoplayer.Steer();
    }
    _stats.TimeUpdate([this] { _game.Engine().Frame(FRAME_SECONDS); });
    // The frame in which the game asks to quit shuts the engine down and draws nothing; the next
    // call to Frame throws at CheckRunning.
    if (engine::Application::IsQuitRequested()) {
        _game.Engine().Quit();
    } else if (_options.render) {
        Draw();
    }
}

void Session::Wait(double seconds) {
    for (long frames = ToFrames(seconds); frames > 0; --frames) {
        Frame();
    }
}

bool Session::RunUntil(const std::function<bool()>& done, double seconds) {
    for (long frames = ToFrames(seconds); !done(); --frames) {
        // The limit is checked after `done`, so the state left by the last frame still counts.
        // Zero seconds test `done` once and run nothing.
        if (frames <= 0) {
            return false;
        }
        Frame();
    }
    return true;
}

void Session::SetAutoplay(bool on) {
    // exchange stores the new value and returns the old one, so the autoplayers let go only on a
    // change from on to off.
    if (std::exchange(_autoplays, on) && !on) {
        _autoplayer.LetGo();
        _endlessAutoplayer.LetGo();
    }
}

void Session::Draw() {
    // The surface is made at the first drawing, so a run that neither renders nor takes
    // screenshots has none.
    if (!_surface) {
        _surface.emplace(engine::WindowSettings{.size = _options.size, .offscreen = true});
    }
    if (_options.render) {
        // Whatever level the saves remember.
        engine::Quality::SetLevel(engine::Quality::COUNT - 1);
    }
    _stats.TimeDraw([this] { _game.Engine().Draw(); });
}

void Session::Screenshot(const std::filesystem::path& file) {
    // Draws anew, since without rendering no frame has been drawn.
    Draw();
    if (const std::error_code error = engine::Renderer::SaveScreenshot(file)) {
        throw CommandError(fmt::format("{} cannot be written: {}", file.string(), error.message()));
    }
}

GameState Session::State() const {
    const GameStateController* controller = GameStateController::Instance();
    // Without a controller the state counts as Preload.
    return controller ? controller->CurrentState() : GameState::Preload;
}

} // namespace game::drive
