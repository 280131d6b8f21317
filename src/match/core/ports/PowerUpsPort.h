#pragma once

#include "engine/core/Port.h"
#include "foundation/services/PowerUpType.h"

namespace game {

/// How far the player has upgraded the power-ups.
class PowerUpsPort : public engine::Port<PowerUpsPort> {
public:
    /// Levels for Bigger, seconds for the others.
    virtual int CurrentStat(PowerUpType type) const { return type == PowerUpType::Bigger ? 1 : 6; }
};

} // namespace game
