#pragma once

namespace game {

/// Connects what the home's footer and navigation ask of the pages above them.
void ConnectHomePorts();

} // namespace game
