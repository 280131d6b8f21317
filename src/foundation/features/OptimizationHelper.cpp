/*
 * Decides whether a feature is open to this player by joining an on/off value with a minimum
 * number of games. Gates that go through FeatureManager::Config() follow the switches, overrides
 * included; those that go through IsOpen read the flag straight from Configs(), so the override
 * panel has no hold on them. Thresholds come from Configs() in both cases.
 */
#include "foundation/features/OptimizationHelper.h"

#include "engine/core/Math.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/ports/SeasonalEventPort.h"
#include "host/sdk/AnalyticsStorageHelper.h"

#include <cstdint>

namespace game::OptimizationHelper {

namespace {

// Fits configurations that keep their threshold in FirstTimeAppearance; the flag is passed
// separately because one item may hold several, as the adaptive difficulty does with three flags
// behind one threshold.
template <class Item>
bool IsOpen(const Item& item, bool Item::*flag) {
    return item.*flag && HasPlayed(item.FirstTimeAppearance);
}

} // namespace

bool HasPlayed(int games) {
    return AnalyticsStorageHelper::GetGameCount() >= games;
}

// With first 5 and interval 3 the offer games are 5, 8 and 11, while game 4 gives -1 and is
// refused. The subtraction is done in 64 bits because the difference of two ints may not fit in
// one, and the interval is tested before the modulo to avoid dividing by zero.
bool IsOfferGame(int gameCount, int first, int interval) {
    const std::int64_t since = std::int64_t{gameCount} - first;
    return since == 0 || (since > 0 && interval != 0 && since % interval == 0);
}

bool IsStarRoadEnabled() {
    return FeatureManager::Config().StarRoad && HasPlayed(Configs().starRoadConfig.FirstTimeAppearance);
}

bool IsCharactersUnlockingEnabled() {
    return FeatureManager::Config().CharactersUnlocking &&
           HasPlayed(Configs().charactersUnlocking.FirstTimeAppearance);
}

bool IsUpgradablePowerupsEnabled() {
    return FeatureManager::Config().UpgradablePowerups &&
           HasPlayed(Configs().upgradablePowerupsConfig.FirstTimeAppearance);
}

bool IsMainMenuV2Enabled() {
    return FeatureManager::Config().MainMenuV2 && HasPlayed(Configs().mainMenuV2.FirstTimeAppearance);
}

bool IsWorldShopEnabled() {
    return FeatureManager::Config().WorldsShop && HasPlayed(Configs().worldsShopConfig.FirstTimeAppearance);
}

// The event test comes first, so it wins even over a leaderboard that is switched on.
bool IsGlobalLeaderboardEnabled() {
    const FeatureConfiguration& switches = FeatureManager::Config();
    if (switches.SeasonalEventChristmas && SeasonalEventPort::Get().IsPlayingSeasonalEventMap()) {
        return false;
    }
    return switches.GlobalLeaderboard &&
           HasPlayed(Configs().generalConfig.GlobalLeaderboardFirstTimeAppearance);
}

bool IsLocalNotificationEnabled() {
    return IsOpen(Configs().localNotificationConfig, &LocalNotificationConfig::IsEnabled);
}

bool IsDailyMissionsEnabled() {
    return IsOpen(Configs().dailyMissionsConfig, &DailyMissionsConfig::IsEnabled);
}

bool IsAdaptiveBotCountEnabled() {
    return IsOpen(Configs().adaptiveDifficultyConfig, &AdaptiveDifficultyConfig::AdaptiveBotCount);
}

bool IsAdaptiveBotSizeEnabled() {
    return IsOpen(Configs().adaptiveDifficultyConfig, &AdaptiveDifficultyConfig::AdaptiveBotSize);
}

bool IsAdaptiveAggressivityEnabled() {
    return IsOpen(Configs().adaptiveDifficultyConfig, &AdaptiveDifficultyConfig::AdaptiveBotAggressivity);
}

bool IsHalfTimeSpinEnabled() {
    return IsOpen(Configs().halfTimeSpinConfig, &HalfTimeSpinConfig::IsEnabled);
}

// The threshold applies even when Missions2 is on only by way of the shop.
bool IsMissions2Enabled() {
    return FeatureManager::Config().Missions2 &&
           HasPlayed(Configs().generalConfig.Mission2FirstTimeAppearance);
}

bool IsEndOfLevelStatsEnabled() {
    return FeatureManager::Config().EndOfLevelStats &&
           HasPlayed(Configs().generalConfig.EndOfLevelStatsFirstTimeAppearance);
}

bool IsEmphasizeKillsEnabled() {
    return FeatureManager::Config().EmphasizeKills &&
           HasPlayed(Configs().emphasizeKillsConfig.FirstTimeAppearance);
}

// 37 to the nearest 5 is 7.4, so 7, so 35; 25 to the nearest 10 is 2.5, so 2, so 20. The division
// is in float, which holds whole numbers exactly only up to 16777216.
int RoundOff(int i, int toNear) {
    return toNear == 0 ? 0 : engine::RoundToInt(static_cast<float>(i) / static_cast<float>(toNear)) * toNear;
}

} // namespace game::OptimizationHelper
