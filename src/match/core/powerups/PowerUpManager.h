#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "foundation/services/PowerUpType.h"

#include <string>

namespace game {

class Hole;

/// Carries the choice of a power-up from the home into the match, and hands power-ups to the player.
class PowerUpManager final : public engine::Component {
public:
    static inline engine::Ref<PowerUpManager> Instance;
    /// The one in force. The end of a match leaves it; the home clears it.
    static inline engine::Static<PowerUpType> CurrentPowerUp;
    /// The one on offer at home, at half time and for a revive.
    static inline engine::Static<PowerUpType> AvailablePoweUp;
    /// Claimed from the belly, and waiting for the next match.
    static inline engine::Static<PowerUpType> StartWithPowerup;
    /// Starts a moment into the next match.
    static inline engine::Static<PowerUpType> starter;

    /// Draws a new offer.
    static void Initialize();
    static void SetDefaultPowerUp() { CurrentPowerUp = PowerUpType::Bigger; }
    /// The next match starts with the offer.
    static void ActivatePowerUp();

    // The offer's captions, translated: at home, for a revive, and at half time or for a revenge.
    static std::string AvailableText();
    static std::string CurrentComeBackText();
    static std::string CurrentRevengeText();

    /// For the player's new hole, before its first level is set: a chosen Bigger becomes a big start.
    static void Equip(Hole& player);
    /// Puts `type` in force and starts it on the player's hole. Bigger adds its levels too: as many as it has
    /// been upgraded to, or one while there are no upgrades.
    static void Grant(PowerUpType type);
    /// Whether power-ups have their upgraded strength: boosters are on sale, or upgrades are.
    static bool IsUpgradeGateOpen();

private:
    void OnCreate() override;
};

} // namespace game
