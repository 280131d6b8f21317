#include "endless/field/Stage.h"

namespace game::endless {

void Stage::EnableObjects() {}

} // namespace game::endless
