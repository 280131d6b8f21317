/*
 * Turns waits into promises: durations run on a tween sequence, scene loads on their signal, and
 * the others on a routine of the given component.
 */
#include "engine/motion/PromiseTools.h"

#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/SceneManager.h"

namespace engine::PromiseTools {

namespace {

// Both arguments are held by value in the coroutine, and the promise copy shares its state with
// the one Run returned. If the routine is stopped early, Resolve is not reached.
Routine ResolveAfter(Routine routine, Promise promise) {
    co_await routine;
    promise.Resolve();
}

Routine Watch(std::function<bool()> condition) {
    // Named first for the reason given at Until.
    Wait wait = Until(std::move(condition));
    co_await wait;
}

Routine CountFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
}

} // namespace

Promise Duration(float duration, bool scaledTime) {
    if (duration <= 0) {
        return Promise::Resolved();
    }
    return Sequence(Tweens::Get()).AppendInterval(duration).Unscaled(!scaledTime).GetPromise();
}

Promise WaitUntil(Component& context, std::function<bool()> condition) {
    // Testing here spares a routine when the condition already holds; otherwise Until tests it
    // again as the routine starts.
    return condition() ? Promise::Resolved() : Run(context, Watch(std::move(condition)));
}

Promise WaitFrame(Component& context) {
    return WaitFrames(context, 1);
}

Promise WaitFrames(Component& context, int frames) {
    return frames <= 0 ? Promise::Resolved() : Run(context, CountFrames(frames));
}

Promise Run(Component& context, Routine routine) {
    Promise promise;
    context.StartRoutine(ResolveAfter(std::move(routine), promise));
    return promise;
}

Promise GetPromise(SceneLoad& load) {
    // Answered at once for a finished load, without waiting for its signal.
    if (load.IsDone()) {
        return Promise::Resolved();
    }
    Promise promise;
    load.Completed.Connect(World::PersistentScene(), [promise] { promise.Resolve(); });
    return promise;
}

} // namespace engine::PromiseTools
