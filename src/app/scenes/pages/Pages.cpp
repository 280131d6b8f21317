#include "app/scenes/pages/Pages.h"

namespace game {

void AddHomeFeatures(HomePlaces& places) {
    AddWorlds(places);
}

} // namespace game
