#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <string_view>

namespace game {

/// For the home's rank button and badges.
struct ProgressionEvents {
    /// The rank table is ready to be shown.
    static inline engine::Signal<> RanksInitialized;
    /// XP is to fly to the rank button: how much, from where (zero for its usual place), after how many
    /// seconds.
    static inline engine::Signal<int, engine::Vec3, float> XpFlightRequested;
    /// With the badge's id: "xp_changed", "crowns_changed".
    static inline engine::Signal<std::string_view> BadgeRaised;
};

} // namespace game
