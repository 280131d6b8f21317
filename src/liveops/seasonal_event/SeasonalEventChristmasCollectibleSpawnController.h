#pragma once

#include "liveops/seasonal_event/SeasonalEventCollectibleSpawnController.h"

namespace game {

class Map;

/// The Christmas event's canes, on the map's places for them.
class SeasonalEventChristmasCollectibleSpawnController final
    : public SeasonalEventCollectibleSpawnController {
public:
    /// Below the map's `candy_canes` markers, each of which becomes a place; a map without them gets no
    /// canes.
    static void AddTo(Map& map);
};

} // namespace game
