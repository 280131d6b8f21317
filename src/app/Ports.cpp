#include "app/Ports.h"

namespace game {

void ConnectPorts(engine::Owner /*owner*/) {}

} // namespace game
