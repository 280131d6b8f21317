#pragma once

#include "match/core/maps/format/MapPlan.h"

namespace game {

/// Makes the map as a new child named for it, with the Map at its root. `openGround` are the colours of its
/// sea, sky or space, which no hole lies over where they reach in past the wall.
Map& BuildMap(engine::SceneObject& parent, const MapPlan& plan,
              std::span<const engine::Color> openGround = {});

} // namespace game
