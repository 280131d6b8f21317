#pragma once

#include "engine/core/Ref.h"

namespace game {

/// Connects what the lower layers ask for, in their ports/ folders, to the layers that have it.
/// The listeners belong to `owner`.
void ConnectPorts(engine::Owner owner);

} // namespace game
