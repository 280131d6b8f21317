#pragma once

#include "engine/core/Math.h"
#include "engine/scene/SingletonMB.h"

#include <cstdint>

namespace game::endless {

/// Builds the rings when the scene opens and each new outer ring at a level-up, and keeps adding objects: a
/// replacement for each one eaten, coins and gems by luck, and a rapid fill while the spawn burst runs.
class SpawnManager final : public engine::SingletonMB<SpawnManager> {
public:
    /// Objects alive on the field.
    std::int32_t currentCount = 0;
    /// Chance that a replacement is a coin or a gem; the Luck upgrade raises it.
    float luckChance = 1;
    /// Seconds between two served spawn orders; the Spawn upgrade lowers it.
    float cooldown = 1;
    /// Replacements appear only while true.
    bool CanSpawn = true;

    /// The new outer ring, at each level-up zoom.
    void NextStage();
    /// One more pending replacement.
    void OrderSpawn();
    /// The fill routine of the spawn burst: about 80 objects a second while it is active.
    void PopulateSpawn();
    void Populate() { PopulateSpawn(); }
};

} // namespace game::endless
