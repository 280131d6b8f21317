#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/SingletonMB.h"

#include <vector>

namespace engine {
class Camera;
}

namespace game {

class CollectibleView;
class Hole;
class Map;
class SeasonalEventCollectibleSpawnPointModel;
class SeasonalEventCollectibleView;

/// Lays the seasonal event's candy canes on the places below it when the match's game controller asks, puts
/// a new one where the camera does not look for each one taken, and takes one away out of sight each time the
/// player's hole grows, so that the canes thin out as the view takes in more of the map.
class SeasonalEventCollectibleSpawnController
    : public engine::SingletonMB<SeasonalEventCollectibleSpawnController> {
public:
    /// The player's hole took a cane; a bot's counts for nobody.
    engine::Signal<> Collect;
    /// A spawner has started: whoever counts the canes connects to it now and asks it to lay them.
    static inline engine::Signal<> Initialize;

    /// Lays `collectiblesSpawnedPerLevel` canes on the places, in an order drawn once for the match; with
    /// fewer places than canes, places are used again. Without places, none. Only once.
    void Spawn();
    /// A cane on the place. One laid at the start keeps its first scale until the hole next grows; a later
    /// one takes the scale of the hole's present size.
    void SpawnCollectibleAt(SeasonalEventCollectibleSpawnPointModel& point, bool isInitialSpawn);
    /// On the first free place, from the next in the order on, that the camera does not show; none if there
    /// is no such place.
    void TryRespawnCollectible();
    /// Destroys the farthest cane from the player's hole that the camera does not show, if there is one.
    void RemoveOutOfViewCollectible();
    /// Behind the camera, or off the picture both across and up and down: beside, above or below it is in
    /// view.
    bool IsPointOutOfView(engine::Vec3 point) const;

    bool HasStarted() const { return _hasStarted; }
    /// On the map, in the order they were laid.
    const std::vector<engine::Ref<SeasonalEventCollectibleView>>& Collectibles() const {
        return _collectibles;
    }
    /// In the order drawn for the match; empty until Spawn.
    const std::vector<engine::Ref<SeasonalEventCollectibleSpawnPointModel>>& SpawnPoints() const {
        return _spawnPoints;
    }
    /// Canes laid so far in this match.
    int SpawnIndex() const { return _spawnIndex; }

protected:
    void OnStart() override;
    void OnDestroySpecific() override;

private:
    engine::Routine FollowPlayerHole();
    void OnSizeChanged(float size);
    void OnCollectibleCollected(CollectibleView& view, Hole& hole);
    /// The player's, once the match has one.
    static Hole* PlayerHole();

    std::vector<engine::Ref<SeasonalEventCollectibleSpawnPointModel>> _spawnPoints;
    std::vector<engine::Ref<SeasonalEventCollectibleView>> _collectibles;
    int _spawnIndex = 0;
    bool _hasSpawned = false;
    bool _hasStarted = false;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<Hole> _followedHole;
};

} // namespace game
