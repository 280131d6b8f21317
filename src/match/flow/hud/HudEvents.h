#pragma once

#include "engine/core/Signal.h"

namespace game {

class ModeUIManager;

struct HudEvents {
    /// A mode has built its HUD: features add what they show over a match to its `gameHudRoot`.
    static inline engine::Signal<ModeUIManager&> Built;
};

} // namespace game
