#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class FieldPowerUp;
class PowerUp;

/// The five power-ups of the player's hole. Its object grows with the hole, and the icons of those that run
/// stand side by side above it.
class HolePowerUps final : public engine::Component {
public:
    /// Starts the one that PowerUpManager has in force, if any.
    void StartCurrent();
    // For the magnet and the shrink.
    void SetMinimumSize(int level);
    void HideFields();

private:
    void Build() override;
    void OnLateUpdate() override;

    std::vector<engine::Ref<PowerUp>> _all;
    std::vector<engine::Ref<FieldPowerUp>> _fields;
};

} // namespace game
