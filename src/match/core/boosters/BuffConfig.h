#pragma once

#include "engine/render/paint/Sprite.h"
#include "foundation/config/BuffType.h"
#include "foundation/services/PowerUpType.h"
#include "foundation/wallet/Currency.h"

namespace game {

/// One kind of booster: a power-up that is bought before a match and used when the player likes.
struct BuffConfig {
    BuffType type = BuffType::None;
    /// It goes by this one's name and description too.
    PowerUpType powerUp = PowerUpType::None;

    /// The price, which is set remotely.
    Currency_Data Currency() const;
    engine::Sprite Icon() const;
};

namespace BuffsListConfig {

/// None for BuffType::None.
const BuffConfig* Get(BuffType type);

} // namespace BuffsListConfig

} // namespace game
