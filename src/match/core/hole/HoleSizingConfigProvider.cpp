/*
 * Picks the XP table by whether the improved spawns are enabled in the configuration.
 */
#include "match/core/hole/HoleSizingConfigProvider.h"

#include "foundation/config/Configs.h"

namespace game::HoleSizingConfigProvider {

XpTable GetSizingConfig() {
    return Configs().improvedSpawnsConfig.IsEnabled ? IMPROVED_SPAWNS : CLASSIC;
}

} // namespace game::HoleSizingConfigProvider
