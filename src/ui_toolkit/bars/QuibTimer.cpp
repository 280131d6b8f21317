/*
 * Runs a callback from a coroutine that waits before each round.
 */
#include "ui_toolkit/bars/QuibTimer.h"

#include "engine/motion/Tween.h"

namespace game {

using namespace engine;

Routine QuibTimer::StartTimer(float duration, int loops, std::function<void()> onComplete,
                              bool callImmediately) {
    if (callImmediately && onComplete) {
        // This call does not use up a loop: with 3 loops it is the first of four.
        onComplete();
    }
    for (int done = 0; loops == FOREVER || done < loops; ++done) {
        co_await Seconds(duration);
        if (onComplete) {
            onComplete();
        }
    }
}

} // namespace game
