#pragma once

#include "app/scenes/HomePages.h"

namespace game {

/// The worlds shop, its footer tab, and the classic home's worlds button and skins carousel.
void AddWorlds(HomePlaces& places);

} // namespace game
