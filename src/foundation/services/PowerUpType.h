#pragma once

namespace game {

enum class PowerUpType { None, Bigger, Shrink, Magnet, Speed, MoreTime };

} // namespace game
