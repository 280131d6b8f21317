#include "endless/core/EndlessScene.h"

namespace game::endless {

void AddOffline(EndlessPlaces& /*places*/) {}

} // namespace game::endless
