#pragma once

#include "engine/core/Ref.h"

namespace game {

/// Answers what the foundation, the match and the home ask about ranks and crowns.
void ConnectRankPorts(engine::Owner owner);

} // namespace game
