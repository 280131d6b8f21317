#pragma once

#include "engine/scene/SingletonMB.h"

#include <cstdint>

namespace game::endless {

enum class UpgradeType { Size = 0, Speed = 1, Value = 2, Spawn = 3, Magnet = 4, Offline = 5, Luck = 6 };

/// Levels, prices and labels of the seven upgrades bought with stars, and their effects.
class UpgradeManager final : public engine::SingletonMB<UpgradeManager> {
public:
    std::int32_t SizeLevel = 1;
    std::int32_t SpeedLevel = 1;
    /// Multiplies the stars of every eaten object.
    std::int32_t ValueLevel = 1;
    std::int32_t SpawnLevel = 1;
    /// Scales the permanent magnet's pull; 0 means not bought.
    std::int32_t MagnetLevel = 0;
    /// Stars per minute away.
    std::int32_t OfflineLevel = 1;
    std::int32_t LuckLevel = 1;
};

} // namespace game::endless
