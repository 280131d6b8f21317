#pragma once

#include "match/core/powerups/PowerUp.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// Only celebrates: the levels come from whoever grants it.
class PowerUpBigger final : public PowerUp {
public:
    PowerUpBigger() : PowerUp(PowerUpType::Bigger) {}

private:
    void Build() override;
    bool CanStart() const override;
    void Begin() override;

    engine::Ref<engine::ParticleEmitter> _burst;
    engine::Ref<engine::SpriteRenderer> _shockWave;
};

} // namespace game
