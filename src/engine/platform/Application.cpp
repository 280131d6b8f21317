/*
 * Builds the engine's services and drives them in a fixed order. Frame advances the clocks and
 * input, then scenes, physics ticks, updates and late updates, and ends with clean-up, sound and
 * preferences. While suspended it takes the shorter path of RunSuspended. Quit does its work once,
 * whether it is called directly or by the destructor.
 */
#include "engine/platform/Application.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Routines.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibilityCheck.h"
#include "engine/render/model/Models.h"
#include "engine/render/paint/Painter.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Canvases.h"

namespace engine {

/// In order of dependence: the world comes last, so that components can use every service as they go.
struct Application::Services {
    // With sound off, no device is opened and audio gets null.
    explicit Services(const ApplicationSettings& settings)
        : assets(settings.assetFolder), wallClock(settings.wallClock), preferences(settings.dataFolder),
          random(settings.seed), screen(settings.surfaceSize),
          audio(settings.sound ? AudioDevice::Open(Audio::VOICE_COUNT) : nullptr) {}

    // Members are built from the top down and destroyed in reverse, so the world goes while the
    // services it uses still stand.
    Assets assets;
    Time time;
    WallClock wallClock;
    Preferences preferences;
    Random random;
    Screen screen;
    Input input;
    Models models;
    Renderer renderer;
    Painter painter;
    Audio audio;
    Fonts fonts;
    Routines routines;
    Tweens tweens;
    Physics physics;
    ui::Canvases canvases;
    SceneManager scenes;
    World world;
};

// The services read the member, because the parameter has been moved from by then.
Application::Application(ApplicationSettings settings)
    : _settings(std::move(settings)), _services(std::make_unique<Services>(_settings)) {}

Application::~Application() {
    Quit();
    // Statics may hold what services handed out, so they go first.
    ResetStatics();
}

void Application::Frame(double realSeconds) {
    // Fired before the flag is read, so a listener that suspends or resumes affects this very
    // frame.
    BetweenFrames.Fire(realSeconds);
    if (_suspended) {
        RunSuspended(realSeconds);
        return;
    }

    Services& s = *_services;
    s.time.BeginFrame(realSeconds);
    s.wallClock.BeginFrame(realSeconds);
    s.input.BeginFrame();
    s.scenes.Advance();
    s.world.RunStarts();
    s.canvases.RouteInput();

    // A frame may run several ticks or none, depending on the time that has built up.
    while (s.time.TakePhysicsTick()) {
        s.world.RunPhysicsTick();
    }

    s.world.RunUpdates();
    s.routines.Step(Segment::Update);
    s.tweens.Step();
    s.physics.ShowPoses();

    s.world.RunLateUpdates();
    s.routines.Step(Segment::LateUpdate);
    VisibilityCheck::UpdateAll();

    // A second round, for components that appeared after the first.
    s.world.RunStarts();
    s.world.DestroyDoomed();
    ui::Canvases::Settle();
    s.audio.Step(Time::UnscaledDelta());
    s.preferences.EndFrame();
}

void Application::Draw() {
    _services->renderer.Draw();
}

void Application::RunSuspended(double realSeconds) {
    Services& s = *_services;
    // Only the wall clock moves on; game time is not begun, so it stands still.
    s.wallClock.BeginFrame(realSeconds);
    s.input.BeginFrame();
    s.canvases.RouteInput();
    s.world.DestroyDoomed();
    ui::Canvases::Settle();
    s.preferences.EndFrame();
}

void Application::SetFocus(bool focused) {
    // Does nothing when the focus is already as told.
    if (std::exchange(_focused, focused) != focused) {
        if (!focused) {
            // The release of a held key may go to another window and never arrive here.
            _services->input.ReleaseAll();
        }
        _services->audio.SetMuted(!focused);
        FocusChanged.Fire(focused);
        _services->world.NotifyFocus(focused);
        // No frame may follow for a long time.
        _services->preferences.Flush();
    }
}

void Application::Quit() {
    // The flag is set before the teardown, so a Quit called from within it returns at once.
    if (!std::exchange(_quit, true)) {
        _services->world.Quit();
        Quitting.Fire();
        // Comes last, to save what the teardown and the listeners have changed.
        _services->preferences.Flush();
    }
}

} // namespace engine
