/*
 * Makes a spawn point of each child of the map's cane markers, then puts the spawner on their
 * parent, from where its search through the children finds them.
 */
#include "liveops/seasonal_event/SeasonalEventChristmasCollectibleSpawnController.h"

#include "liveops/seasonal_event/SeasonalEventCollectibleSpawnPointModel.h"
#include "match/core/maps/Map.h"

namespace game {

void SeasonalEventChristmasCollectibleSpawnController::AddTo(Map& map) {
    engine::SceneObject& places = map.Markers(MarkerSet::CandyCanes);
    for (engine::SceneObject* place : places.Children()) {
        place->Add<SeasonalEventCollectibleSpawnPointModel>();
    }
    places.Add<SeasonalEventChristmasCollectibleSpawnController>();
}

} // namespace game
