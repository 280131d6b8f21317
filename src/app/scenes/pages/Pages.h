#pragma once

#include "app/scenes/HomePages.h"

namespace game {

/// Adds every feature's page, tab and home buttons.
void AddHomeFeatures(HomePlaces& places);
/// The worlds shop, its footer tab, and the classic home's worlds button and skins carousel.
void AddWorlds(HomePlaces& places);

} // namespace game
