#include "endless/core/EndlessScene.h"

namespace game::endless {

void AddGiftcar(EndlessPlaces& /*places*/) {}

} // namespace game::endless
