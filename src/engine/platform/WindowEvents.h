#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

/// Hands one event to Input or Application. `windowSize` is in the units of the mouse's positions.
void DispatchWindowEvent(const SDL_Event& event, IVec2 windowSize);

} // namespace engine
