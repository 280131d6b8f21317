#pragma once

#include "app/scenes/HomePages.h"

namespace game {

/// Adds every feature's page, tab and home buttons.
void AddHomeFeatures(HomePlaces& places);

void AddCharacters(HomePlaces& places);
void AddPowerups(HomePlaces& places);
void AddFastLoadingScreen(HomePlaces& places);
void AddStarRoad(HomePlaces& places);

} // namespace game
