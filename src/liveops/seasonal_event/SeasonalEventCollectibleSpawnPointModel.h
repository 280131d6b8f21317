#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

class CollectibleView;
class Hole;
class SeasonalEventCollectibleView;

/// A place on the event map where a candy cane may lie, below the spawner. It remembers the last cane put on
/// it, and is free again once that cane is taken or gone.
class SeasonalEventCollectibleSpawnPointModel final : public engine::Component {
public:
    /// The cane lies here from now on; it listens for its pickup.
    void RegisterSpawnedCollectible(SeasonalEventCollectibleView& view);
    bool IsFree() const;
    engine::Vec3 Position() const { return Object().Position(); }

private:
    void OnCollected(CollectibleView& view, Hole& hole);

    engine::Ref<SeasonalEventCollectibleView> _collectibleView;
};

} // namespace game
