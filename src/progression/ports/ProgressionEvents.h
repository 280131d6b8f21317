#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace game {

/// For the home's rank button.
struct ProgressionEvents {
    /// The rank table is ready to be shown.
    static inline engine::Signal<> RanksInitialized;
    /// XP is to fly to the rank button: how much, from where (zero for its usual place), after how many
    /// seconds.
    static inline engine::Signal<int, engine::Vec3, float> XpFlightRequested;
};

} // namespace game
