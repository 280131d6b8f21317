#pragma once

#include "match/core/powerups/FieldPowerUp.h"

#include <vector>

namespace engine {
class Ribbon;
}

namespace game {

/// A saucer whose rays halve the things that the hole passes, up to twice the size it can swallow.
class PowerUpShrink final : public FieldPowerUp {
public:
    static constexpr float ANIM_TIME = 0.7f;

    PowerUpShrink() : FieldPowerUp(PowerUpType::Shrink) {}

    void SetMinimumSize(int level) override { _currentSize = 2 * level; }

private:
    struct Ray {
        /// Its object is the ray's far end.
        engine::Ref<engine::Ribbon> line;
        engine::RoutineHandle routine;
    };

    void Build() override;
    void OnDisable() override;
    void OnPhysicsTick() override;

    void AddOrb();
    void AddRay();
    void Zap(engine::Collider& collider);
    engine::Routine Shine(engine::Ref<engine::Ribbon> line, engine::Ref<engine::Collider> target);

    std::vector<Ray> _rays;
    std::size_t _currentLine = 0;
    engine::Ref<engine::SceneObject> _orb;
};

} // namespace game
