/*
 * Runs routines for outside callers on a single component that Instance creates when there is
 * none; a delayed start wraps the routine in another one.
 */
#include "engine/motion/CoroutineManager.h"

#include "engine/scene/World.h"

namespace engine {

namespace {

// A routine is created suspended, so its body does not begin until the delay is over.
Routine Postponed(Routine routine, float delay) {
    co_await RealSeconds(delay);
    co_await routine;
}

} // namespace

CoroutineManager& CoroutineManager::Instance() {
    if (!_instance) {
        _instance = World::Create("[CoroutineManager]").Add<CoroutineManager>();
    }
    return *_instance;
}

RoutineHandle CoroutineManager::StartExternalCoroutineDelayed(Routine routine, float delay) {
    return StartRoutine(Postponed(std::move(routine), delay));
}

void CoroutineManager::StopExternalCoroutineDelayed(RoutineHandle handle, float delay) {
    After(
        delay, [handle]() mutable { handle.Stop(); }, TimeBase::Unscaled);
}

} // namespace engine
