#include "endless/core/EndlessScene.h"

namespace game::endless {

void AddField(EndlessPlaces& /*places*/) {}

} // namespace game::endless
