#pragma once

#include "match/core/maps/format/MapPlan.h"

namespace game {

/// Makes the map as a new child named for it, with the Map at its root.
Map& BuildMap(engine::SceneObject& parent, const MapPlan& plan);

} // namespace game
