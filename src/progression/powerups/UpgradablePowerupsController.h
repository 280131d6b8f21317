#pragma once

#include "match/core/ports/PowerUpsPort.h"
#include "progression/powerups/UpgradablePowerup.h"

namespace game {

/// The five power-ups' upgrades, and how often a match has one to pick up.
class UpgradablePowerupsController {
public:
    /// None for PowerUpType::None. They are made on first use, from the configuration of that moment.
    static UpgradablePowerup* GetPowerUp(PowerUpType type);
    /// Whether the coins pay for the next level of an active one.
    static bool CanUpgrade();
    /// Of the active ones.
    static int GetMissingUpgrades();
    /// The cheapest next level, active or not, leaving out MoreTime; -1 when there is none.
    static int GetMinimumRequiredCoins();

    /// Those that chance may hand out. The flags are read in the order of PowerUpType here, but with Magnet
    /// and Bigger changing places for UpgradablePowerup::IsActive; configurations in use rely on both.
    static std::vector<PowerUpType> EnabledPowerups();
    /// One of those, or None.
    static PowerUpType GetRandomPoweurUp();
    // Translated; empty for None.
    static std::string GetPowerupName(PowerUpType type);
    static std::string GetPowerupDescription(PowerUpType type);

    /// Whether this match may have pickups.
    static bool IsUpgradablePowerupLevel();
    /// One more match has gone by without.
    static void UpdateUpgradablePowerupSpawnCounter();
    static void PowerupCollected(PowerUpType type, const std::string& source);
};

class UpgradedStats final : public PowerUpsPort {
    int CurrentStat(PowerUpType type) const override {
        return UpgradablePowerupsController::GetPowerUp(type)->GetCurrentStat();
    }
};

} // namespace game
