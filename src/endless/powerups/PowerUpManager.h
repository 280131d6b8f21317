#pragma once

#include "engine/scene/SingletonMB.h"

namespace game::endless {

/// The magnet (8 s) and the spawn burst (6 s), each offered for a video after its cooldown from level 4.
/// Not the match's power-up manager of the same name.
class PowerUpManager final : public engine::SingletonMB<PowerUpManager> {
public:
    /// While set every object is pulled towards the hole.
    bool isMagnetActive = false;
    /// While set the spawner's fill routine adds objects.
    bool isSpawnActive = false;
};

} // namespace game::endless
