#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Calls back at intervals of game time: `loops` times, or for ever with -1, and once more at the very
/// start if `callImmediately`.
class QuibTimer : public engine::Component {
public:
    static engine::Routine StartTimer(float duration, int loops, std::function<void()> onComplete,
                                      bool callImmediately);

    void StartTimerTween(float duration, int loops, std::function<void()> onComplete, bool callImmediately) {
        StartRoutine(StartTimer(duration, loops, std::move(onComplete), callImmediately));
    }
    void ClearTimerTweens() { StopAllRoutines(); }
};

} // namespace game
