#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A place where a key of the chest room may lie, below its spawner. It has no behaviour: the spawner finds
/// the active ones in the order of the hierarchy.
class ChestRoomKeySpawnPoint final : public engine::Component {};

} // namespace game
