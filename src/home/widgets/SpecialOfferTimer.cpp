/*
 * Drives a countdown label from the clock. Initialize only stores its arguments; OnUpdate works
 * out the time left afresh, so frame rate adds no drift, and touches the label only when the whole
 * second changes. At the end it writes the expired text, stops counting and runs the callback at
 * most once.
 */
#include "home/widgets/SpecialOfferTimer.h"

#include "engine/motion/Tween.h"
#include "foundation/localization/LocalizationManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {
namespace {

// Fractions are dropped and hours appear only from 3600 seconds: 125 gives 02:05 and 3725 gives
// 01:02:05. Hours do not wrap into days, so 90000 gives 25:00:00.
std::string FormatCountdown(engine::TimeSpan left) {
    const auto seconds = static_cast<std::int64_t>(left.TotalSeconds());
    const std::string tail = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds >= 3600 ? fmt::format("{:02}:{}", seconds / 3600, tail) : tail;
}

} // namespace

void SpecialOfferTimer::Initialize(engine::DateTime expiration, engine::Owner owner,
                                   std::function<void()> onTimeExpiration, bool pulse) {
    _expiration = expiration;
    // Forgotten so that the next update writes the label even if the new countdown has as many
    // seconds left as the old.
    _shownSeconds.reset();
    _owner = owner;
    _onTimerExpiration = std::move(onTimeExpiration);
    _punchScale = pulse;
}

void SpecialOfferTimer::OnUpdate() {
    if (!_expiration) {
        return;
    }
    const engine::TimeSpan left = *_expiration - engine::DateTime::Now();
    const auto seconds = static_cast<std::int64_t>(left.TotalSeconds());
    if (std::exchange(_shownSeconds, seconds) == seconds) {
        return;
    }
    if (left.Ticks() > 0) {
        _timerText->SetText(FormatCountdown(left));
        Pulse();
        return;
    }
    // Cleared before the callback runs; clearing afterwards would wipe an expiration that the
    // callback had just set through Initialize.
    _expiration.reset();
    _timerText->SetText(Tr("EXPIRED"));
    // Taken first, because it may start the next countdown.
    if (const auto expired = std::exchange(_onTimerExpiration, nullptr); expired && _owner.IsAlive()) {
        expired();
    }
}

// Takes half a second in all, so it is over before the next second's pulse.
void SpecialOfferTimer::Pulse() {
    if (_punchScale) {
        engine::SceneObject& text = _timerText->Object();
        engine::Sequence(text)
            .Append(engine::Tween::Scale(text, 1.3f, 0.25f))
            .Append(engine::Tween::Scale(text, 1, 0.25f));
    }
}

// The label reads 00:00 until Initialize is called on the returned timer.
SpecialOfferTimer& AddCountdownRow(engine::SceneObject& parent, float spacing, float iconSize,
                                   float fontSize) {
    engine::ui::Stack& row = theme::AddRow(parent, "countdown", spacing);
    theme::AddIcon(row, "clock", theme::Glyph(engine::Figure::Clock, theme::GOLD.light), iconSize);
    theme::AddText(row, "endsIn", Tr("TXT_SPECIAL_OFFER_ENDS_IN"));
    engine::ui::Label& timer = theme::AddHeading(row, "timer", "00:00", fontSize);
    return timer.Object().Add<SpecialOfferTimer>(timer);
}

} // namespace game
