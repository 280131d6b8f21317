#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class ChestRoomKey;
class CollectibleView;
class Hole;
class Map;

/// Lays the chest room's keys on a match's map, on every second of the places below it from a random first
/// one, when the chest room's service says that this match carries keys. The first key swallowed is the
/// player's, and the others go.
class ChestRoomKeySpawner final : public engine::Component {
public:
    /// On the map's places for keys.
    static void AddTo(Map& map);

    /// The keys laid in this match, the gone ones included.
    const std::vector<engine::Ref<ChestRoomKey>>& Keys() const { return _keys; }
    /// Switches off every key of this match that is left.
    void DestroyAllKeys();

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Routine Spawn();
    void Place();
    void OnKeyCollected(CollectibleView& collectedKey, Hole& hole);

    std::vector<engine::Ref<ChestRoomKey>> _keys;
};

} // namespace game
