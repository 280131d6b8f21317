#pragma once

#include "engine/core/Signal.h"

namespace engine {
class SceneObject;
}

namespace game {

class UICountdown;
class UIIndicatorManager;

/// The places of a match's HUD that features above the match may add their widgets to.
struct HudPlaces {
    /// The column of counters at the top left; what is added goes at its foot.
    engine::SceneObject& counters;
    /// The whole HUD, shown from the end of loading to the end of the match.
    engine::SceneObject& hud;
    /// Tell it what must stay clear of the markers and the floating numbers.
    UIIndicatorManager& indicators;
    /// The numbers before play, over the upper middle of the screen: what lies there waits for them to go.
    UICountdown& countdown;
};

struct HudEvents {
    /// A mode's HUD is whole.
    static inline engine::Signal<const HudPlaces&> Built;
};

} // namespace game
