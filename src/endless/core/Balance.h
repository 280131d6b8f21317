#pragma once

#include "engine/scene/SingletonMB.h"

#include <cstdint>

namespace game::endless {

/// The tuning numbers of the whole endless mode, read from `assets/endless/balance.json`. Every value has its
/// default here, so a field missing from the file keeps it; a broken file is one warning and these defaults.
struct BalanceSettings {
    /// Reach of the permanent magnet, times the hole's scale.
    float MagnetRadius = 9;
    std::int32_t StartRequiredPoints = 100;
    float RequiredPointsMultiplier = 1.6f;
    /// Chance that a valuable spawn is a coin rather than a gem.
    float coinVsGemChance = 0.75f;

    /// Growth of the hole per Size upgrade, as a share of its scale.
    float SizeMultiplier = 0.1f;
    float SizePriceMultiplier = 1.15f;
    std::int32_t SizeStartPrice = 15;
    /// Size is offered for a video only while the hole's scale is below this.
    float MaxSizeForFree = 3;

    float ValuePriceMultiplier = 2.0f;
    std::int32_t ValueStartPrice = 100;

    /// Seconds between two spawns before any Spawn upgrade, the decrease per level, and the floor.
    float StartCooldown = 1;
    float CooldownSubtract = 0.05f;
    float SpawnMinValue = 0.2f;
    float SpawnPriceMultiplier = 1.4f;
    std::int32_t SpawnStartPrice = 30;
    std::int32_t SpawnMaxLevel = 17;

    float MagnetPriceMultiplier = 1.5f;
    std::int32_t MagnetStartPrice = 100;
    std::int32_t MagnetUnlockPrice = 300;
    std::int32_t MagnetUnlockLevel = 3;

    float SpeedMultiplier = 0.1f;
    float SpeedPriceMultiplier = 1.15f;
    std::int32_t SpeedStartPrice = 15;

    float OfflinePriceMultiplier = 1.5f;
    std::int32_t OfflineStartPrice = 100;
    /// Both the least number of stars paid and the minutes that must be exceeded for the panel to open.
    std::int32_t OfflineMin = 5;
    std::int32_t OfflineMaxMinutes = 240;
    std::int32_t OfflineUnlockLevel = 3;

    float LuckPriceMultiplier = 1.5f;
    std::int32_t LuckStartPrice = 100;
    float LuckStartValue = 0.02f;
    float LuckStepValue = 0.005f;
    float LuckMaxValue = 0.1f;
    std::int32_t LuckMaxLevel = 17;
    std::int32_t LuckUnlockLevel = 4;

    /// Stars of a level-valued object per level of its ring.
    float ObjectValueMultiplierByLevel = 1;
    /// Range of the random tilt given to spawned objects, in degrees.
    float minAngle = -8;
    float maxAngle = 8;

    /// The levels of the seven upgrades before any purchase.
    std::int32_t SizeStartLevel = 1;
    std::int32_t SpeedStartLevel = 1;
    std::int32_t ValueStartLevel = 1;
    std::int32_t SpawnStartLevel = 1;
    std::int32_t MagnetStartLevel = 0;
    std::int32_t OfflineStartLevel = 1;
    std::int32_t LuckStartLevel = 1;
};

/// The scene's one set of tuning numbers.
class BalanceManager final : public engine::SingletonMB<BalanceManager>, public BalanceSettings {
public:
    static constexpr const char* FILE_NAME = "endless/balance.json";

    /// The file's numbers, or the defaults with a warning when it cannot be read.
    static BalanceSettings Load();

    /// Puts back the default of every number that would stall or break the mode, with a warning each.
    static void KeepSafe(BalanceSettings& settings);

    /// The values of an open scene, or the file's when none is open (for the home's button).
    static const BalanceSettings& Current();

private:
    void Build() override;
};

} // namespace game::endless
