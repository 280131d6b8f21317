/*
 * Binds each switch to a rule that takes the whole configuration and answers yes or no. Most rules
 * read a single flag; Missions2 and CurrencyV2 use the static functions because they depend on
 * other switches and on the number of games played. A switch says only whether a feature is turned
 * on: where a feature also waits for a number of games, OptimizationHelper adds that test, so game
 * code has to pick the right one of the two. Renaming a member orphans the override stored under
 * its old name.
 */
#pragma once

#include "foundation/config/Configs.h"
#include "foundation/features/Feature.h"

#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// Every switch of the game. A member's name is also its label and its key in the override panel.
struct FeatureConfiguration {
    using Items = const ConfigItems&;

    // Static, so that the bare name can serve as a rule with the same signature as the lambdas
    // below.
    static bool AreMissionsOn(Items items);
    static bool IsCurrencyOn(Items items);

    // clang-format off
    Feature DailyRewards{[](Items c) { return c.generalConfig.IsDailyRewardEnabled; }};
    Feature SoundFX{[](Items c) { return c.generalConfig.IsSoundsEnabled; }};
    // OptimizationHelper::IsGlobalLeaderboardEnabled also asks for a number of games and closes
    // during the event map.
    Feature GlobalLeaderboard{[](Items c) { return c.generalConfig.IsGlobalLeaderboardEnabled; }};
    Feature PowerUps{[](Items c) { return c.generalConfig.IsPowerUpsEnabled; }};
    Feature Achievements{[](Items c) { return c.generalConfig.IsAchievementsEnabled; }};
    Feature Notifications{[](Items c) { return c.generalConfig.IsNotificationsEnabled; }};
    Feature EndOfLevelStats{[](Items c) { return c.generalConfig.IsEndOfLevelStatsEnabled; }};
    // On by its own flag, or through the shop. With the flag off, WorldsShop on and
    // FirstGemsAppearance at 3, it is off after two games and on after three.
    Feature Missions2{AreMissionsOn};
    Feature DailyRewards2{[](Items c) { return c.generalConfig.IsDailyReward2Enabled; }};
    Feature Belly{[](Items c) { return c.generalConfig.IsBellyEnabled; }};
    Feature OfflineEarnings{[](Items c) { return c.generalConfig.IsOfflineEarningsEnabled; }};
    Feature FarmToOffice{[](Items c) { return c.generalConfig.IsFarmToOfficeEnabled; }};
    Feature SpecialOfferV2{[](Items c) { return c.specialOfferV2Config.IsActive; }};
    Feature SpecialOfferV3{[](Items c) { return c.specialOfferV3Config.IsActive; }};
    Feature Chestroom{[](Items c) { return c.chestroomConfig.IsActive; }};
    Feature FixOfficeMap{[](Items c) { return c.bugfixConfig.FixOfficeMap; }};
    Feature FixMissions{[](Items c) { return c.bugfixConfig.FixMissions; }};
    Feature CharactersUnlocking{[](Items c) { return c.charactersUnlocking.IsActive; }};
    Feature BubbleReward{[](Items c) { return c.bubbleRewardConfig.IsActive; }};
    // Has no flag of its own. It follows UpgradablePowerups and also waits for that feature's
    // FirstTimeAppearance, so it can still be off while UpgradablePowerups is on.
    Feature CurrencyV2{IsCurrencyOn};
    Feature StickerCollections{[](Items c) { return c.stickerCollectionsConfig.IsActive; }};
    Feature UpgradablePowerups{[](Items c) { return c.upgradablePowerupsConfig.IsActive; }};
    Feature SecondExtraTime{[](Items c) { return c.extraTimeConfig.SecondExtraTimeEnabled; }};
    Feature AndroidHaptics{[](Items c) { return c.androidHapticsConfig.IsEnabled; }};
    // Feeds the rule of Missions2 too, so turning this on can turn the missions on.
    Feature WorldsShop{[](Items c) { return c.worldsShopConfig.IsEnabled; }};
    Feature RVForSpecialMode{[](Items c) { return c.rvForSpecialModeConfig.IsEnabled; }};
    // Reads its own flag from the configuration of the upgradable powerups without looking at
    // IsActive, so it can be on while UpgradablePowerups is off.
    Feature ShowFSOnPowerupPickup{[](Items c) { return c.upgradablePowerupsConfig.ShowFSOnPickup; }};
    Feature Store{[](Items c) { return c.storeConfig.IsEnabled; }};
    Feature MainMenuV2{[](Items c) { return c.mainMenuV2.IsEnabled; }};
    Feature BannerInMainMenu{[](Items c) { return c.bannerConfig.IsEnabledInMainMenu; }};
    Feature LocalNotification{[](Items c) { return c.localNotificationConfig.IsEnabled; }};
    Feature HoleBellyNewRequirements{[](Items c) { return c.holeBellyImprovementsConfig.HoleBellyNewRequirementsActive; }};
    Feature EasySwallow{[](Items c) { return c.easySwallowConfig.IsEnabled; }};
    // MapManager::ChooseNextMap heeds this only while the game count is 0.
    Feature OnboardingLevel{[](Items c) { return c.onboardingLevelConfig.IsEnabled; }};
    Feature StarRoad{[](Items c) { return c.starRoadConfig.IsEnabled; }};
    // Makes MapManager::ChooseNextMap settle on the first map whatever the XP, unless the
    // onboarding level or the world shop has decided before.
    Feature SpecialMapV2{[](Items c) { return c.rvForSpecialMapV2Config.isEnabled; }};
    Feature SeasonalEventChristmas{[](Items c) { return c.seasonalEventChristmasConfig.isEnabled; }};
    Feature AutoMovement{[](Items c) { return c.autoMovementConfig.isEnabled; }};
    Feature WordHunt{[](Items c) { return c.wordHuntConfig.isEnabled; }};
    Feature ImprovedSenseOfMultiplayer{[](Items c) { return c.improvedSenseOfMultiplayerConfig.isEnabled; }};
    Feature RemoveHalftimeButton{[](Items c) { return c.removeHalfTimeConfig.IsEnabled; }};
    Feature EmphasizeKills{[](Items c) { return c.emphasizeKillsConfig.IsEnabled; }};
    Feature EndlessMode{[](Items c) { return c.endlessModeConfig.IsEnabled; }};
    // The map switches from here to MallMap each have a row in MAP_SWITCHES that ties them to a
    // map id. A new one needs a row there as well, or IsMapActive stays false for its map.
    Feature CityMap{[](Items c) { return c.mapsConfig.City; }};
    Feature PiratesMap{[](Items c) { return c.mapsConfig.Pirates; }};
    Feature ScifiMap{[](Items c) { return c.mapsConfig.Scifi; }};
    Feature OfficeMap{[](Items c) { return c.mapsConfig.Office; }};
    Feature FarmMap{[](Items c) { return c.mapsConfig.Farm; }};
    Feature WinterMap{[](Items c) { return c.mapsConfig.Winter; }};
    Feature MarsMap{[](Items c) { return c.mapsConfig.Mars; }};
    Feature WesternMap{[](Items c) { return c.mapsConfig.Western; }};
    Feature MallMap{[](Items c) { return c.mapsConfig.Mall; }};
    /// Only ever on by an override.
    Feature UnlockAllSkins{[](Items) { return false; }};
    // clang-format on

    /// False for a map that has no switch.
    bool IsMapActive(std::string_view id) const;
    /// In the order above.
    std::vector<std::pair<std::string_view, Feature*>> Switches();
};

} // namespace game
