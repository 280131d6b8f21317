#include "endless/core/EndlessScene.h"

namespace game::endless {

void AddHud(EndlessPlaces& /*places*/) {}

} // namespace game::endless
