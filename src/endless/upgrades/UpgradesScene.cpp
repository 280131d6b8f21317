#include "endless/core/EndlessScene.h"

namespace game::endless {

void AddUpgrades(EndlessPlaces& /*places*/) {}

} // namespace game::endless
