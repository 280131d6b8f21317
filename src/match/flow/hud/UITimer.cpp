/*
 * Shows a time on a label in one of two looks, which has to be chosen before Build runs. SetTime
 * takes the plain updates, and AddTime counts up to a new time; both write through Write.
 */
#include "match/flow/hud/UITimer.h"

#include "ui_toolkit/theme/Theme.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

constexpr Color ADDED_TIME{0, 1, 0, 1};

} // namespace

void UITimer::Build() {
    if (_look == Look::FinalAlert) {
        Sized(260, 96);
        _timeText =
            Object().AddChild<ui::Label>("time", "", theme::OutlinedStyle(76, theme::RED.dark)).Fill();
        return;
    }
    Sized(176, 60);
    auto& pill = Object().AddChild<theme::Counter>("pill", theme::Emoji("⏱️"), "").Fill();
    pill.Icon().Sized(56);
    _timeText = pill.TextLabel().Font(34).Fill({56, 0, 12, 0});
}

void UITimer::SetTime(int seconds) {
    // The count in AddTime owns the label until it ends, so updates in the meantime are dropped.
    if (_isAddingTime) {
        return;
    }
    Write(seconds);
    if (_look == Look::FinalAlert) {
        Tween::Scale(*_timeText, 1, 0.3f).From(1.5f).Eased(Ease::OutBack);
    }
}

void UITimer::AddTime(int oldTime, int newTime) {
    _isAddingTime = true;
    _timeText->SetColor(ADDED_TIME);
    // Eight passes of 0.1 seconds last as long as the 0.8 second count below.
    Tween::Scale(*_timeText, 1.1f, 0.1f).Loops(8, Loop::Yoyo);
    Tween::Value(this, oldTime, newTime, 0.8f, [this](int seconds) {
        Write(seconds);
    }).OnComplete(this, [this] {
        _isAddingTime = false;
        _timeText->SetColor(WHITE);
        Tween::Scale(*_timeText, 1, 0.1f);
    });
}

void UITimer::Write(int seconds) {
    // Negative times read as 00:00.
    seconds = std::max(seconds, 0);
    // A match longer than 59:59 shows its hours, rather than the minutes starting again from 00.
    const int hours = seconds / 3600;
    // 125 seconds gives "02:05", and 3725 gives "1:02:05".
    _timeText->SetText(hours > 0 ? fmt::format("{}:{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60)
                                 : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

} // namespace game
