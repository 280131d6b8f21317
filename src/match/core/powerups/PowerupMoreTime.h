#pragma once

#include "match/core/powerups/PowerUp.h"

namespace engine {
class WorldText;
}

namespace game {

/// Announces more seconds, and then puts them on the clock of a mode that takes them.
class PowerupMoreTime final : public PowerUp {
public:
    PowerupMoreTime() : PowerUp(PowerUpType::MoreTime) {}

private:
    void Build() override;
    bool CanStart() const override;
    void Begin() override;

    void Deliver(int seconds);

    engine::Ref<engine::WorldText> _secondsText;
    /// One that is picked up while another is still announced adds its seconds too.
    int _pending = 0;
};

} // namespace game
