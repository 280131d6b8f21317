#include "app/scenes/pages/Pages.h"

namespace game {

void AddHomeFeatures(HomePlaces& places) {
    AddCharacters(places);
    AddPowerups(places);
    AddFastLoadingScreen(places);
    AddStarRoad(places);
    AddWorlds(places);
}

} // namespace game
