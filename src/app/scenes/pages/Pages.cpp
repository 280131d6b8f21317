#include "app/scenes/pages/Pages.h"

namespace game {

void AddHomeFeatures(HomePlaces& places) {
    AddStarRoad(places);
}

} // namespace game
