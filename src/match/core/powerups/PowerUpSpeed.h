/*
 * Declares the speed power-up, which starts only while upgrades apply and keeps the trails that
 * its per-frame update moves around the hole.
 */
#pragma once

#include "match/core/powerups/PowerUp.h"

#include <vector>

namespace engine {
class Trail;
}

namespace game {

/// Multiplies the hole's speed for a while.
class PowerUpSpeed final : public PowerUp {
public:
    PowerUpSpeed() : PowerUp(PowerUpType::Speed) {}

private:
    void Build() override;
    bool CanStart() const override { return IsUpgradable(); }
    void Begin() override;
    void OnUpdate() override;

    void End();

    std::vector<engine::Ref<engine::Trail>> _streaks;
};

} // namespace game
