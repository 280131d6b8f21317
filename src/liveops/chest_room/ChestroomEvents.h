#pragma once

#include "engine/core/Signal.h"

namespace game {

/// Between the chest room's service and the keys of the running match.
struct ChestroomEvents {
    /// The keys that still lie on the map are to go: a key was won some other way this match.
    static inline engine::Signal<> KeysWithdrawn;
};

} // namespace game
