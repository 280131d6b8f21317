#include "match/core/boosters/BuffConfig.h"

#include "foundation/config/Configs.h"
#include "foundation/services/ServiceLocator.h"

namespace game {
namespace {

constexpr std::array<BuffConfig, 4> BUFFS{
    {{BuffType::Speed, PowerUpType::Speed, "速度", "快速移动"},
     {BuffType::Magnet, PowerUpType::Magnet, "磁铁", "吸引附近物体"},
     {BuffType::Size, PowerUpType::Bigger, "变大", "增加你的大小"},
     {BuffType::Shrink, PowerUpType::Shrink, "缩放", "缩放你周围物体"}}};

} // namespace

Currency_Data BuffConfig::Currency() const {
    return {Configs().rebornBoostersConfig.GetBuffPrice(type), CurrencyType::Coins};
}

engine::Sprite BuffConfig::Icon() const {
    return ServiceLocator::GetPowerupIcon(powerUp);
}

const BuffConfig* BuffsListConfig::Get(BuffType type) {
    const auto found = std::ranges::find(BUFFS, type, &BuffConfig::type);
    return found == BUFFS.end() ? nullptr : &*found;
}

} // namespace game
