/*
 * Counts frames and their time in windows, turns each window into a rate, and answers a slow or
 * fast one by changing the target frame rate or the quality level. OnStart restores the stored
 * level and arranges the start of counting; OnUpdate then closes windows until the time is up,
 * when the level recorded most often is kept. With ApplyChangesAfterGame one long measurement
 * replaces all this and only stores a level. _frames and _windowTime must be reset together, since
 * their quotient is the rate.
 */
#include "foundation/quality/SimpleQualityControl.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Preferences.h"

namespace game {
namespace {

using engine::Preferences;
using engine::Quality;
using engine::Screen;

constexpr int FULL_RATE = 60;
constexpr int HALF_RATE = 30;
constexpr int FRAMES_TO_SKIP = 5;
/// A longer frame is a load or a minimised window, and says nothing of how fast the device draws.
constexpr float LONGEST_FRAME_SECONDS = 1.0f / 3;

} // namespace

void SimpleQualityControl::OnStart() {
    if (Instance() != this) {
        Object().Destroy();
        return;
    }
    UpdateQualityFromPlayerPrefs();
    // The delay counts towards settling: with 5 and 60 seconds, 55 seconds of finished windows
    // remain.
    _totalTime = _config.DelayBeforeStarting;
    _windowLength = _config.AtStart_CheckEvery;
    if (!_config.ManuallyStartChecking) {
        After(_config.DelayBeforeStarting, [this] { StartCheckingFPS(); });
    }
}

void SimpleQualityControl::OnUpdate() {
    if (!_counting) {
        return;
    }
    // A window measures one pace: frames held back for an idle screen are judged against the idle rate.
    if (std::exchange(_pacedForIdle, Screen::IsPacedForIdle()) != _pacedForIdle) {
        _frames = 0;
        _windowTime = 0;
    }
    // Skipped frames are neither counted nor timed, so they leave the rate alone.
    if (_framesToSkip > 0) {
        --_framesToSkip;
        return;
    }
    ++_frames;
    // Unscaled, so the game's time scale doesn't distort the rate. A 2 second load adds one frame
    // and only a third of a second.
    _windowTime += std::min(engine::Time::UnscaledDelta(), LONGEST_FRAME_SECONDS);
    if (_config.ApplyChangesAfterGame) {
        RecommendForNextLaunch();
        return;
    }
    if (_windowTime >= _windowLength) {
        FinishWindow();
    }
    // _totalTime grows only in FinishWindow, so settling comes right after a window closes.
    if (SettlesInTheEnd() && IsTimeUp()) {
        StayOnTheMostUsedQualitySettings();
    }
}

void SimpleQualityControl::UpdateQualityFromPlayerPrefs() {
    Quality::SetLevel(Preferences::GetInt(PlayerPrefsLastQuality, Quality::Level()));
}

void SimpleQualityControl::SaveCurrentQualitySettings() {
    if (SettlesInTheEnd()) {
        ++_timesUsed.at(Quality::Level());
    }
    Preferences::SetInt(PlayerPrefsLastQuality, Quality::Level());
}

void SimpleQualityControl::StayOnTheMostUsedQualitySettings() {
    // max_element returns the first of equal counts: 3, 5 and 5 give level 1.
    const int level = static_cast<int>(std::ranges::max_element(_timesUsed) - _timesUsed.begin());
    Say(fmt::format("The most used quality level is ({}).", level));
    if (level == Quality::Level()) {
        Say("And that's the current quality level.");
    } else {
        Say(fmt::format("Changing quality level from ({}) to ({}).", Quality::Level(), level));
        Quality::SetLevel(level);
        Preferences::SetInt(PlayerPrefsLastQuality, level);
    }
    _counting = false;
    SetEnabled(false);
}

SimpleQualityControl::Pace SimpleQualityControl::MeasuredPace() const {
    const float rate = static_cast<float>(_frames) / _windowTime;
    const int aim = _pacedForIdle ? Screen::IdleFrameRate() : Screen::TargetFrameRate();
    // At a target of 30 the scale is 0.5, so the default limits become 20 and 27.5.
    const float scale = static_cast<float>(aim) / FULL_RATE;
    if (rate < _config.TargetFPS_min * scale) {
        return Pace::Slow;
    }
    return rate > _config.TargetFPS_max * scale ? Pace::Fast : Pace::Fine;
}

void SimpleQualityControl::FinishWindow() {
    Say(fmt::format("Current FPS = {}", static_cast<float>(_frames) / _windowTime));
    // Must come before the target rate changes and the counters are cleared, as it reads both.
    const Pace pace = MeasuredPace();
    // By default the first slow window at 60 only halves the target and records no level. If the
    // rate is then still below 20, the next window lowers the quality.
    if (pace == Pace::Slow && _config.ReduceTargetFrameRateBeforeQuality &&
        Screen::TargetFrameRate() == FULL_RATE) {
        Screen::SetTargetFrameRate(HALF_RATE);
        _framesToSkip = FRAMES_TO_SKIP;
        Say("Decreasing target FPS from 60 to 30");
    } else {
        Adapt(pace);
        SaveCurrentQualitySettings();
    }
    _totalTime += std::exchange(_windowTime, 0);
    _frames = 0;
}

void SimpleQualityControl::Adapt(Pace pace) {
    if (pace == Pace::Slow) {
        StepQuality(-1);
        // The lower level is tried at the full rate again. A fast window leaves the target alone,
        // so quality can rise while it stays at 30.
        Screen::SetTargetFrameRate(FULL_RATE);
    } else if (pace == Pace::Fast) {
        StepQuality(1);
    } else {
        Say(fmt::format("Between min and max fps: No changes to the current quality level ({})",
                        Quality::Level()));
        // Nothing shortens the window again, so later checks keep this interval even after another
        // change.
        _windowLength = _config.Then_WhenItsStable_CheckEvery;
    }
}

void SimpleQualityControl::StepQuality(int step) {
    const int old = Quality::Level();
    Quality::SetLevel(old + step);
    // Reading the level back shows whether the step had any effect; at either end no frames need
    // skipping.
    if (Quality::Level() == old) {
        Say(fmt::format("Currently in the {} quality level ({})", step < 0 ? "lowest" : "highest", old));
        return;
    }
    _framesToSkip = FRAMES_TO_SKIP;
    Say(fmt::format("{} Quality Level from ({}) to ({})", step < 0 ? "Decreasing" : "Increasing", old,
                    Quality::Level()));
}

// FinishWindow never runs in this mode, so _totalTime stays at the starting delay while
// _windowTime keeps growing.
void SimpleQualityControl::RecommendForNextLaunch() {
    // The verdict rests on the whole wait, and on at least one ordinary window.
    if (_totalTime + _windowTime < _config.StayOnTheMostUsedQualitySettingsAfter ||
        _windowTime < _windowLength) {
        return;
    }
    if (const Pace pace = MeasuredPace(); pace != Pace::Fine) {
        const int level = Quality::Level() + (pace == Pace::Slow ? -1 : 1);
        // Clamped here because the level goes straight to the preferences: a slow device at level
        // 0 stores 0 again.
        Preferences::SetInt(PlayerPrefsLastQuality, std::clamp(level, 0, Quality::COUNT - 1));
    }
    _counting = false;
}

void SimpleQualityControl::Say(const std::string& line) const {
    if (_config.ShowDebugLog) {
        engine::Log::Info("{}", line);
    }
}

} // namespace game
