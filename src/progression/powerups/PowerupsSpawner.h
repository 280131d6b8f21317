#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class InGamePickablePowerup;
class Map;

/// Puts a match's pickups on some of its object's children, and has the HUD point at the nearest of several.
class PowerupsSpawner final : public engine::Component {
public:
    static void AddTo(Map& map);

private:
    void OnStart() override;

    engine::Routine Spawn();
    void Place(int count);
    engine::Routine UpdateIndicator();
    /// None when all are gone.
    engine::SceneObject* NearestPickup();

    std::vector<engine::Ref<InGamePickablePowerup>> _list;
};

} // namespace game
