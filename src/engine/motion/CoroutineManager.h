#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Runs routines for callers that are not components. It makes itself on first use and goes with the scene.
class CoroutineManager : public Component {
public:
    static CoroutineManager& Instance();

    RoutineHandle StartExternalCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }
    void StopExternalCoroutine(RoutineHandle handle) { handle.Stop(); }
    // The delays are in real seconds.
    RoutineHandle StartExternalCoroutineDelayed(Routine routine, float delay);
    void StopExternalCoroutineDelayed(RoutineHandle handle, float delay);

private:
    static inline Ref<CoroutineManager> _instance;
};

} // namespace engine
