/*
 * Pairs each power-up with its text name; both lists share one order.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace game {

enum class PowerUpType { None, Bigger, Shrink, Magnet, Speed, MoreTime };

inline constexpr engine::EnumNames<PowerUpType> POWER_UP_TYPES("None Bigger Shrink Magnet Speed MoreTime");

} // namespace game
