/*
 * Ties each booster to the power-up it grants, and takes its price from the configs and its icon
 * from the power-up.
 */
#include "match/core/boosters/BuffConfig.h"

#include "foundation/config/Configs.h"
#include "foundation/services/ServiceLocator.h"

namespace game {
namespace {

// The size must match the entries: a spare one would have BuffType::None, and Get would then find
// it instead of returning null.
constexpr std::array<BuffConfig, 4> BUFFS{{{BuffType::Speed, PowerUpType::Speed},
                                           {BuffType::Magnet, PowerUpType::Magnet},
                                           {BuffType::Size, PowerUpType::Bigger},
                                           {BuffType::Shrink, PowerUpType::Shrink}}};

} // namespace

Currency_Data BuffConfig::Currency() const {
    return {Configs().rebornBoostersConfig.GetBuffPrice(type), CurrencyType::Coins};
}

engine::Sprite BuffConfig::Icon() const {
    return ServiceLocator::GetPowerupIcon(powerUp);
}

// The pointer leads into the constant table, so it stays valid and must not be freed.
const BuffConfig* BuffsListConfig::Get(BuffType type) {
    const auto found = std::ranges::find(BUFFS, type, &BuffConfig::type);
    return found == BUFFS.end() ? nullptr : &*found;
}

} // namespace game
