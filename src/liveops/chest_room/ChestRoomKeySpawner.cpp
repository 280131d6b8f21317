/*
 * Decides once per match whether its map carries keys, lays them, and clears the rest when one is
 * taken. AddTo marks the places and adds the spawner above them; its start runs Spawn, which waits
 * for the collectibles to be ready and then either calls Place or counts the match towards the
 * next one with keys. Both ways of clearing, a swallowed key and the KeysWithdrawn signal, go
 * through the list that Place fills.
 */
#include "liveops/chest_room/ChestRoomKeySpawner.h"

#include "engine/core/Random.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/services/ServiceLocator.h"
#include "liveops/chest_room/ChestRoomKey.h"
#include "liveops/chest_room/ChestRoomKeySpawnPoint.h"
#include "liveops/chest_room/ChestroomEvents.h"
#include "match/core/maps/Map.h"
#include "match/core/ports/LiveOpsPorts.h"

namespace game {

using namespace engine;

void ChestRoomKeySpawner::AddTo(Map& map) {
    SceneObject& places = map.Markers(MarkerSet::Keys);
    for (SceneObject* place : places.Children()) {
        place->Add<ChestRoomKeySpawnPoint>();
    }
    places.Add<ChestRoomKeySpawner>();
}

void ChestRoomKeySpawner::DestroyAllKeys() {
    for (const Ref<ChestRoomKey>& key : _keys) {
        if (key) {
            key->Object().SetActive(false);
        }
    }
}

void ChestRoomKeySpawner::OnCreate() {
    ChestroomEvents::KeysWithdrawn.Connect(this, &ChestRoomKeySpawner::DestroyAllKeys);
}

void ChestRoomKeySpawner::OnStart() {
    StartRoutine(Spawn());
}

Routine ChestRoomKeySpawner::Spawn() {
    // The player's hole comes after the match has counted this game and turned the map.
    co_await Until(&CollectibleView::CanBeInitialized);
    // With the feature off the routine ends before the counter, so such matches do not shorten the
    // wait for keys.
    if (!FeatureManager::Config().Chestroom) {
        co_return;
    }
    ChestroomPort& chestroom = ChestroomPort::Get();
    if (chestroom.IsChestroomKeyLevel(ServiceLocator::GetGameCount())) {
        Place();
    } else {
        chestroom.UpdateChestroomKeySpawnCounter();
    }
}

void ChestRoomKeySpawner::Place() {
    const std::vector<ChestRoomKeySpawnPoint*> points = Object().GetAllInChildren<ChestRoomKeySpawnPoint>();
    // With five places, a start at 0 uses places 0, 2 and 4, and a start at 1 uses 1 and 3.
    for (std::size_t i = Random::Range(0, 2); i < points.size(); i += 2) {
        ChestRoomKey& key = points[i]->Object().AddChild<ChestRoomKey>("Chest Key");
        key.Object().SetRotation(NO_ROTATION);
        key.Collect.Connect(this, &ChestRoomKeySpawner::OnKeyCollected);
        _keys.emplace_back(key);
    }
}

void ChestRoomKeySpawner::OnKeyCollected(CollectibleView& collectedKey, Hole& /*hole*/) {
    collectedKey.Collect.Disconnect(this);
    for (const Ref<ChestRoomKey>& key : _keys) {
        // The swallowed key is left out, since its own swallowing is still being handled; an empty
        // reference is passed over.
        if (key && key.Get() != &collectedKey) {
            key->Object().SetActive(false);
        }
    }
}

} // namespace game
