#pragma once

#include "match/core/maps/format/MapPlan.h"

#include <span>

namespace game {

/// Makes a map's paths, and the managers that fill them.
void AddMovers(engine::SceneObject& root, std::span<const MoverPlan> plans);
/// Lets a person or an animal that stands still fidget, and flail as it falls.
void EnlivenIfCreature(FallingObject& thing);

} // namespace game
