#pragma once

#include "engine/core/Signal.h"

namespace game {

class Map;

struct MapEvents {
    /// A match's map has been made, and has not started yet: features add their spawners to its markers.
    static inline engine::Signal<Map&> Built;
};

} // namespace game
