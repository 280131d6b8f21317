#include "endless/core/EndlessScene.h"

namespace game::endless {

void AddPowerUps(EndlessPlaces& /*places*/) {}

} // namespace game::endless
