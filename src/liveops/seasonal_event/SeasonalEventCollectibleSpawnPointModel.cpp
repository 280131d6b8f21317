/*
 * Ties a place to the last cane registered on it and lets go of that cane when its Collect fires.
 */
#include "liveops/seasonal_event/SeasonalEventCollectibleSpawnPointModel.h"

#include "liveops/seasonal_event/SeasonalEventCollectibleView.h"

namespace game {

void SeasonalEventCollectibleSpawnPointModel::RegisterSpawnedCollectible(SeasonalEventCollectibleView& view) {
    _collectibleView = view;
    view.Collect.Connect(this, &SeasonalEventCollectibleSpawnPointModel::OnCollected);
}

bool SeasonalEventCollectibleSpawnPointModel::IsFree() const {
    return !_collectibleView || _collectibleView->IsDoomed();
}

void SeasonalEventCollectibleSpawnPointModel::OnCollected(CollectibleView& view, Hole& /*hole*/) {
    view.Collect.Disconnect(this);
    // Where a place was used twice, taking the older cane must not free it while the newer one
    // still lies there.
    if (_collectibleView.Get() == &view) {
        _collectibleView = {};
    }
}

} // namespace game
