#pragma once

#include "match/core/powerups/FieldPowerUp.h"

#include <vector>

namespace game {

/// Pulls things that the hole can swallow towards it, a few at a time.
class PowerUpMagnet final : public FieldPowerUp {
public:
    PowerUpMagnet() : FieldPowerUp(PowerUpType::Magnet) {}

    void SetMinimumSize(int level) override { _currentSize = level; }

private:
    void Build() override;
    void Begin() override;
    void OnUpdate() override;

    void Catch(engine::Collider& collider);
    void LetGo(engine::Collider& collider);

    std::vector<engine::Ref<FallingObject>> _attractedObjects;
};

} // namespace game
