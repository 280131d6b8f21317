/*
 * Turns a component's switches into its lifecycle callbacks. SetEnabled records a flag and leaves
 * the rest to Refresh, which compares the state due now with `_running` and raises only the
 * difference. Destroy just queues the component with the World, once.
 */
#include "engine/scene/Component.h"

#include "engine/motion/Routines.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Destroy() {
    if (!std::exchange(_doomed, true)) {
        World::Get()._doomedComponents.emplace_back(this);
    }
}

bool Component::IsDoomed() const {
    return _doomed || _object->IsDoomed();
}

RoutineHandle Component::StartRoutine(Routine routine, Segment segment) {
    if (!_object->IsActive() || _destroyed) {
        return {};
    }
    // Set before the start, because the first step runs at once and may call StopAllRoutines,
    // which does nothing while this is false.
    _hasRoutines = true;
    return Routines::Start(this, std::move(routine), segment);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) {
        Routines::StopAll(this);
    }
}

RoutineHandle Component::After(float seconds, std::function<void()> callback, TimeBase base) {
    return CallAfter(this, seconds, std::move(callback), base);
}

void Component::Refresh() {
    if (_assembling) {
        return;
    }
    // Any callback may switch the object again, so the state is read afresh after each.
    if (!_created && !_destroyed && _object->IsActive()) {
        _created = true;
        OnCreate();
    }
    const bool shouldRun = _enabled && !_destroyed && _object->IsActive();
    if (shouldRun == _running) {
        return;
    }
    // Recorded before the callbacks, so that a Refresh from inside OnEnable or OnDisable compares
    // with the new state.
    _running = shouldRun;
    if (shouldRun) {
        World::Get().Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

} // namespace engine
