#pragma once

#include "foundation/config/GeneralConfigs.h"
#include "foundation/config/HomeConfigs.h"
#include "foundation/config/LiveOpsConfigs.h"
#include "foundation/config/MapConfigs.h"
#include "foundation/config/MatchConfigs.h"
#include "foundation/config/ProgressionConfigs.h"
#include "foundation/config/RivalConfigs.h"
#include "foundation/config/StarRoadConfig.h"

namespace game {

/// Every item of the remote configuration. An item is a record (see engine/storage/Record.h): its class's
/// name is its key in the configuration file and its members are its fields there, so renaming either breaks
/// published files. A "first time appearance" is the game count from which a feature shows.
struct ConfigItems {
    ExtraTimeConfig extraTimeConfig;
    ExtraTimeTriggerConfig extraTimeTriggers;
    StartBiggerGameOver startBiggerGameOver;
    HalfTimeConfig halfTimeConfig;
    GeneralConfig generalConfig;
    CatchUpConfig catchUpConfig;
    ScoreConfig scoreConfig;
    FTUEFixedSpawnPointConfig ftueFixedSpawnPointConfig;
    HoleBellyImprovementsConfig holeBellyImprovementsConfig;
    RVForSpecialMapConfig rvForSpecialMapConfig;
    RVForSpecialMapV2Config rvForSpecialMapV2Config;
    SpecialOfferConfig specialOfferConfig;
    GameModeFTUEConfig gameModeFTUEConfig;
    MapsConfig mapsConfig;
    SpecialOfferV2Config specialOfferV2Config;
    SpecialOfferV3Config specialOfferV3Config;
    ChestroomConfig chestroomConfig;
    BugfixConfig bugfixConfig;
    CharactersUnlockingConfig charactersUnlocking;
    BubbleRewardConfig bubbleRewardConfig;
    CurrencyV2Config currencyV2Config;
    StickerCollectionsConfig stickerCollectionsConfig;
    UpgradablePowerupsConfig upgradablePowerupsConfig;
    AndroidHapticsConfig androidHapticsConfig;
    WorldsShopConfig worldsShopConfig;
    RvForSpecialModeConfig rvForSpecialModeConfig;
    GameDurationConfig gameDurationConfig;
    StoreConfig storeConfig;
    TicketsConfig ticketsConfig;
    InactivityScreenConfig inactivityScreenConfig;
    NativeAdsConfig nativeAdvConfig;
    MainMenuV2Config mainMenuV2;
    BannerConfig bannerConfig;
    LocalNotificationConfig localNotificationConfig;
    EasySwallowConfig easySwallowConfig;
    OnboardingLevelConfig onboardingLevelConfig;
    StarRoadConfig starRoadConfig;
    SeasonalEventChristmasConfig seasonalEventChristmasConfig;
    StartPowerupConfig startPowerupConfig;
    RemoveHalfTimeConfig removeHalfTimeConfig;
    WordHuntConfig wordHuntConfig;
    AutoMovementConfig autoMovementConfig;
    DailyMissionsConfig dailyMissionsConfig;
    ImprovedSenseOfMultiplayerConfig improvedSenseOfMultiplayerConfig;
    EmphasizeKillsConfig emphasizeKillsConfig;
    EndlessModeConfig endlessModeConfig;
    AdaptiveDifficultyConfig adaptiveDifficultyConfig;
    HalfTimeSpinConfig halfTimeSpinConfig;
    SmallFixesConfig smallFixesConfig;
    HoleBellyV2Config holeBellyV2Config;
    ImprovedSpawnsConfig improvedSpawnsConfig;
    RebornMainScreenConfig rebornMainScreenConfig;
    RebornMissionsConfig rebornMissionsConfig;
    RebornExtraTimeConfig rebornExtraTimeConfig;
    RebornAIConfig rebornAIConfig;
    BiggerMapsConfig biggerMapsConfig;
    DynamicLeaderboardConfig dynamicLeaderboardConfig;
    RebornBoostersConfig rebornBoostersConfig;
};

/// The items as they are now: the loader's, or the defaults while there is none. Ask at the moment of use,
/// since a load replaces them: `Configs().extraTimeConfig.ExtraTime`.
const ConfigItems& Configs();

} // namespace game
