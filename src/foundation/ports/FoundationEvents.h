#pragma once

#include "engine/core/Signal.h"

#include <string>

namespace game {

struct InactivityScreenConfig;

/// What happens in the foundation that higher layers act on.
struct FoundationEvents {
    /// After a skin unlock has been saved; the ranks redeem the characters that the player now owns.
    static inline engine::Signal<> SkinUnlocked;
    /// After a coin or gem write on the second home: the "powerup_upgradable" or "new_world" badge is stale.
    static inline engine::Signal<> CoinsBadgeStale;
    static inline engine::Signal<> GemsBadgeStale;
    /// The worlds shop chose this map; the home shows it.
    static inline engine::Signal<const std::string&> MapSelected;
    static inline engine::Signal<const InactivityScreenConfig&> InactivityScreenConfigured;
    /// A rewarded-video button for this ad position is on screen; the publisher's statistics count it.
    static inline engine::Signal<std::string_view> RvButtonDisplayed;
    /// The promotion square, as a native ad, is to be shown or hidden.
    static inline engine::Signal<bool> NativeSquareRequested;
};

} // namespace game
