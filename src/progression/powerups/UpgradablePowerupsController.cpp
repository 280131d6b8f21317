/*
 * Holds one upgrade record for each of five power-ups and answers questions about prices, missing
 * levels and what the player can afford. The records are built from the configuration on first
 * use, with the default tables or flags standing in for unusable ones, and are reused afterwards.
 * Separately, a saved countdown sets how many levels pass before pickups appear again: collecting
 * one restarts it, levels without pickups lower it, and a level qualifies once it has reached
 * zero.
 */
#include "progression/powerups/UpgradablePowerupsController.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/powerups/PowerUpLook.h"

namespace game {

using namespace engine;

namespace {

using Config = UpgradablePowerupsConfig;

constexpr std::string_view MISSING_LEVELS_KEY = "Kavrin.Optimization.UP.missingLevelsForPowerup";

// Pointers to members let MakeRecord read any kind's tables from whichever configuration it
// settles on, the loaded or the default one.
struct Tables {
    PowerUpType type;
    std::vector<int> Config::*stats;
    std::vector<int> Config::*costs;
};

/// In the order of the flags that make them active.
constexpr std::array<Tables, 5> TABLES{
    {{PowerUpType::Magnet, &Config::MagnetStats, &Config::MagnetUpgradeCost},
     {PowerUpType::Shrink, &Config::ShrinkStats, &Config::ShrinkUpgradeCost},
     {PowerUpType::Bigger, &Config::BiggerStats, &Config::BiggerUpgradeCost},
     {PowerUpType::Speed, &Config::SpeedStats, &Config::SpeedUpgradeCost},
     {PowerUpType::MoreTime, &Config::MoreTimeStats, &Config::MoreTimeUpgradeCost}}};

// Filled by Records and read through it, so that no caller meets an empty list. GetPowerUp hands
// out pointers into this vector, so adding or removing entries later would leave those pointers
// dangling.
Static<std::vector<UpgradablePowerup>> records;

bool HasAllFlags() {
    return Configs().upgradablePowerupsConfig.EnabledPowerups.size() >= TABLES.size();
}

bool IsFlagged(std::size_t index) {
    // A list that is too short is replaced as a whole, not padded, and flags beyond the fifth are
    // ignored. Only a 1 switches a power-up on; a 2 counts as off.
    return (HasAllFlags() ? Configs().upgradablePowerupsConfig.EnabledPowerups[index]
                          : Config().EnabledPowerups[index]) == 1;
}

UpgradablePowerup MakeRecord(const Tables& tables, bool isActive) {
    Config config = Configs().upgradablePowerupsConfig;
    // The price of the next level is read at the same index as its stat, so 5 stats with 4 costs
    // would run past the end at the last upgrade. Surplus costs do no harm. Without stats there
    // would be no level to stand on.
    if ((config.*tables.stats).empty() || (config.*tables.costs).size() < (config.*tables.stats).size()) {
        Log::Warning("UpgradablePowerupsConfig: {} needs stats, and a cost for each; using the default ones",
                     POWER_UP_TYPES.NameOf(tables.type));
        // Replaces the whole local copy, so stats and costs come from the same source and their
        // lengths belong together. The loaded configuration is not changed.
        config = Config();
    }
    return {config.*tables.stats, config.*tables.costs, tables.type, isActive};
}

std::vector<UpgradablePowerup>& Records() {
    // The configuration is read while the list is empty; a change to the tables after that does
    // not reach the existing records.
    if (records->empty()) {
        if (!HasAllFlags()) {
            Log::Warning(
                "UpgradablePowerupsConfig: EnabledPowerups needs five flags; using the default ones");
        }
        for (std::size_t i = 0; i < TABLES.size(); ++i) {
            records->push_back(MakeRecord(TABLES[i], IsFlagged(i)));
        }
    }
    return *records;
}

} // namespace

UpgradablePowerup* UpgradablePowerupsController::GetPowerUp(PowerUpType type) {
    const auto found = std::ranges::find(Records(), type, &UpgradablePowerup::Type);
    return found == Records().end() ? nullptr : &*found;
}

bool UpgradablePowerupsController::CanUpgrade() {
    return std::ranges::any_of(Records(), [](const UpgradablePowerup& record) {
        // The check for a further level has to come before the price, because a record at its last
        // level answers -1, which any balance would cover.
        return record.IsActive() && record.CanBeUpgraded() &&
               record.GetNextUpgradeCost() <= CurrencyV2Controller::Coins();
    });
}

int UpgradablePowerupsController::GetMissingUpgrades() {
    int missing = 0;
    for (const UpgradablePowerup& record : Records()) {
        // An active record with 5 stats at level 1 adds 3; an inactive one adds nothing.
        missing += record.IsActive() ? record.MissingUpgrades() : 0;
    }
    return missing;
}

int UpgradablePowerupsController::GetMinimumRequiredCoins() {
    std::vector<int> costs;
    for (const UpgradablePowerup& record : Records()) {
        if (record.CanBeUpgraded() && record.Type() != PowerUpType::MoreTime) {
            costs.push_back(record.GetNextUpgradeCost());
        }
    }
    // The minimum of an empty range is undefined, so -1 stands for nothing left to buy. MoreTime
    // does not count towards it.
    return costs.empty() ? -1 : std::ranges::min(costs);
}

std::vector<PowerUpType> UpgradablePowerupsController::EnabledPowerups() {
    std::vector<PowerUpType> types;
    for (std::size_t i = 0; i < TABLES.size(); ++i) {
        if (IsFlagged(i)) {
            types.push_back(static_cast<PowerUpType>(i + 1));
        }
    }
    return types;
}

PowerUpType UpgradablePowerupsController::GetRandomPoweurUp() {
    const std::vector<PowerUpType> types = EnabledPowerups();
    // None tells the caller that no power-up is flagged, since there is nothing to draw from.
    return types.empty() ? PowerUpType::None : GetRandom(types);
}

std::string UpgradablePowerupsController::GetPowerupName(PowerUpType type) {
    return PowerUpLook::NameOf(type);
}

std::string UpgradablePowerupsController::GetPowerupDescription(PowerUpType type) {
    return PowerUpLook::DescriptionOf(type);
}

bool UpgradablePowerupsController::IsUpgradablePowerupLevel() {
    // Asking does not change the countdown, so a level whose pickup is left lying does not use up
    // the turn and the next level qualifies again.
    return OptimizationHelper::IsUpgradablePowerupsEnabled() && Preferences::GetInt(MISSING_LEVELS_KEY) <= 0;
}

void UpgradablePowerupsController::UpdateUpgradablePowerupSpawnCounter() {
    // PowerupsSpawner calls this on levels that do not qualify while the feature is on, so there
    // the count is still above zero.
    Preferences::SetInt(MISSING_LEVELS_KEY, Preferences::GetInt(MISSING_LEVELS_KEY) - 1);
}

void UpgradablePowerupsController::PowerupCollected(PowerUpType type, const std::string& source) {
    // With an interval of 2, the next two levels lower the count to 1 and then 0, and the third
    // has pickups again. An interval of 0 lets every level qualify.
    Preferences::SetInt(MISSING_LEVELS_KEY, Configs().upgradablePowerupsConfig.Interval);
    VibrationUtils::Vibrate(VibrationType::Medium);
    SoundManager::PlaySound("PointCollect");
    OptimizationCustomEventTrackerWrapper::TrackNewItem(std::string(POWER_UP_TYPES.NameOf(type)), source,
                                                        "powerup");
}

} // namespace game
