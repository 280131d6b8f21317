/*
 * Gathers frame time until a whole second is full, then takes one off the count, rewrites the
 * label and pulses it. Finish is raised from that same step, so a count started at 0 or below
 * shows zero and raises nothing.
 */
#include "liveops/common/TimerView.h"

#include "engine/core/Time.h"
#include "foundation/localization/LocalizationManager.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

constexpr float HALF_PULSE_SECONDS = 0.25f;

} // namespace

// 3725 seconds give "02:05", the hour being dropped; in the other notation 90000 seconds are 25
// hours, so 1 day and 1 hour.
std::string TimerView::Format(int seconds, bool daysHours) {
    const int minutes = seconds / 60;
    const int hours = minutes / 60;
    if (daysHours) {
        return Tr("{0}天 {1}时", hours / 24, hours % 24);
    }
    return fmt::format("{:02}:{:02}", minutes % 60, seconds % 60);
}

void TimerView::StartTimer(int seconds) {
    _seconds = seconds;
    _isRunning = true;
    UpdateText();
}

void TimerView::UpdateText() {
    _text->SetText(Format(std::max(_seconds, 0), useDaysHoursNotation));
}

void TimerView::OnUpdate() {
    if (!_isRunning || _seconds < 1) {
        return;
    }
    _timeSinceLastUpdate += Time::Delta();
    if (_timeSinceLastUpdate < 1) {
        return;
    }
    // One second a frame at most: a long frame loses the rest.
    _timeSinceLastUpdate = std::fmod(_timeSinceLastUpdate, 1.0f);
    --_seconds;
    UpdateShowTick();
    if (_seconds <= 0) {
        // Cleared before the signal, so that a listener may call StartTimer from it and the new
        // count keeps running.
        _isRunning = false;
        Finish.Fire();
    }
}

void TimerView::UpdateShowTick() {
    UpdateText();
    // Ends the last pulse at scale 1 before the next begins, and does so even if animateTick has
    // just been switched off.
    _pulse.Complete();
    if (animateTick) {
        SceneObject& label = _text->Object();
        _pulse = Sequence(label)
                     .Append(Tween::Scale(label, scaleMultiplier, HALF_PULSE_SECONDS).Eased(Ease::Linear))
                     .Append(Tween::Scale(label, 1, HALF_PULSE_SECONDS));
    }
}

} // namespace game
