/*
 * Keeps the level of one power-up in memory and in the preferences, and uses it as the index into
 * the stat and cost tables. The level is read once at construction; after that Upgrade raises the
 * copy and the saved value together.
 */
#include "progression/powerups/UpgradablePowerup.h"

#include "engine/storage/Preferences.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/sound/VibrationUtils.h"
#include "match/core/ports/DailyMissionsPort.h"

namespace game {

using engine::Preferences;

namespace {

constexpr std::string_view POWERUP_PREFIX_KEY = "Kavrin.Optimization.UP.LevelOf";

} // namespace

UpgradablePowerup::UpgradablePowerup(std::vector<int> stats, std::vector<int> costs, PowerUpType type,
                                     bool isActive)
    : _stats(std::move(stats)), _upgradeCosts(std::move(costs)), _type(type), _isActive(isActive),
      _currentLevel(GetLevel()) {}

// The name is part of the saved key, so renaming a power-up would lose its saved level.
std::string UpgradablePowerup::LevelKey() const {
    return std::string(POWERUP_PREFIX_KEY).append(POWER_UP_TYPES.NameOf(_type));
}

int UpgradablePowerup::GetLevel() const {
    // A table that has become shorter pulls the level back: a saved 7 with 5 stats gives 4. The
    // clamp needs at least one stat, or its upper bound would be -1.
    return std::clamp(Preferences::GetInt(LevelKey()), 0, LastLevel());
}

void UpgradablePowerup::Upgrade() {
    if (!CanBeUpgraded()) {
        return;
    }
    // Raised first and then saved, so going up from level 2 stores 3, and the event below reports
    // 3 as well.
    Preferences::SetInt(LevelKey(), ++_currentLevel);
    VibrationUtils::Vibrate(VibrationType::Medium);
    const std::string name(POWER_UP_TYPES.NameOf(_type));
    OptimizationCustomEventTrackerWrapper::TrackUpgradeEvent(name, _currentLevel);
    DailyMissionsPort::Get().MissionEventTriggered(DailyMissionKey::UpgradeAnyPowerup, 1,
                                                   {{"powerup", name}});
}

} // namespace game
