#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"

namespace game {

/// Counts whole seconds down on a label, one a frame at most, and pulses the label at each.
class TimerView : public engine::Component {
public:
    explicit TimerView(engine::ui::Label& text) : _text(text) {}

    /// Raised once, as the count reaches 0.
    engine::Signal<> Finish;

    float scaleMultiplier = 1.3f;
    /// Days and hours ("1天 2时") in place of minutes and seconds.
    bool useDaysHoursNotation = false;
    bool animateTick = true;

    void StartTimer(int seconds);
    /// Keeps the seconds left and the fraction towards the next one.
    void StopTimer() { _isRunning = false; }
    void ResumeTimer() { _isRunning = true; }
    void UpdateText();
    void UpdateShowTick();

    int Seconds() const { return _seconds; }
    bool IsRunning() const { return _isRunning; }
    /// The text for that many seconds: minutes and seconds (hours are left out), or days and hours.
    static std::string Format(int seconds, bool daysHours);

private:
    void OnUpdate() override;

    engine::Ref<engine::ui::Label> _text;
    int _seconds = 0;
    /// Seconds gathered towards the next tick.
    float _timeSinceLastUpdate = 0;
    bool _isRunning = false;
    engine::Tween _pulse;
};

} // namespace game
