#pragma once

#include <string>
#include <vector>

namespace game {

struct GeneralConfig {
    /// The hole keeps running after the finger is lifted.
    bool AutoRunControls = false;
    bool ReviveWithRV = true;
    /// Holes move at a factor that goes from the start modifier at level 0 to the end modifier at level 20.
    bool ModifySpeed = false;
    float StartSpeedModifier = 1;
    float EndSpeedModifier = 1;
    /// Hides the ranks, and no XP is paid.
    bool DisableRank = false;
    bool IsDailyRewardEnabled = true;
    bool IsGlobalLeaderboardEnabled = true;
    bool IsEndOfLevelStatsEnabled = true;
    int BellyFirstTimeAppearance = 6;
    bool IsSoundsEnabled = true;
    int GlobalLeaderboardFirstTimeAppearance = 0;
    bool IsPowerUpsEnabled = false;
    bool IsAchievementsEnabled = false;
    bool IsNotificationsEnabled = false;
    int EndOfLevelStatsFirstTimeAppearance = 8;
    bool IsMissions2Enabled = true;
    int Mission2FirstTimeAppearance = 0;
    bool IsDailyReward2Enabled = false;
    bool IsBellyEnabled = true;
    bool IsOfflineEarningsEnabled = false;
    bool IsFarmToOfficeEnabled = false;

    /// Asks the two switches, so that it follows their overrides.
    bool IsAnyDailyFeatureEnabled() const;
};

struct BugfixConfig {
    bool FixOfficeMap = false;
    bool FixMissions = false;
};

struct SmallFixesConfig {
    bool isReplaceWorldShopSelectedButtonWithPlayEnabled = false;
    int replaceWorldShopSelectedButtonWithPlayFirstTimeAppearance = 0;
    bool isFsBeforeWinScreenEnabled = false;
    int fsBeforeWinScreenFirstTimeAppearance = 0;
};

struct AndroidHapticsConfig {
    bool IsEnabled = false;
};

struct BannerConfig {
    bool IsEnabledInMainMenu = true;
};

struct NativeAdsConfig {
    /// The promotion square shows a native ad.
    bool IsEnabled = false;
};

struct TicketsConfig {
    bool UsageEnabled = false;
    bool PurchaseEnabled = false;
    bool TutorialEnabled = false;
    bool RewardTicketOnTutorial = false;
    int ShowTutorialAfterGameCount = 5;
    int TicketsSmallValue = 10;
    int TicketsMediumValue = 30;
    int TicketsBigValue = 50;

    /// Whether a ticket may stand in for a rewarded video.
    bool UsageAllowed() const { return UsageEnabled || PurchaseEnabled; }
    /// Whether the ticket balance is of any use to a player who holds `held`: tickets can be bought, or
    /// spent and some are held.
    bool BalanceOfUse(int held) const { return PurchaseEnabled || (UsageEnabled && held > 0); }
};

struct LocalNotificationConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    /// One notification a title, with the body and the delay at the same index.
    std::vector<std::string> Titles{
        "🕳️🍗🏢Your HOLE is HUNGRY, feed it! 🏢🍗🕳️",
        "⚔️Battle Royale event is ending soon! ⚔️",
        "🕳️⚡Lucky you, the Start Bigger powerup is ready! ⚡🕳️",
        " 🕳️🛒 Did you visit the Mall level yet? 🛍️🕳️",
    };
    std::vector<std::string> Bodies{
        "Can you Eat the Whole World?",
        "Eat the other Holes and be the Last Hole Standing",
        "The bigger you are, the more you can eat",
        "It’s like retail therapy but better",
    };
    std::vector<int> DelaysInMinutes{1, 2, 3, 4};
    std::string FreeGemsNotificationTitle = "🕳️💎🎁 Claim your FREE gems NOW!🎁💎🕳️";
    std::string FreeGemsNotificationBody = "The more gems you have, the more worlds you can eat";
};

/// Fetched by FlightModeController, not by the loader.
struct FlightModeConfig {
    bool FlightModeEnabled = true;
    /// The game count from which a connection is needed.
    int AllowedGames = 1;
    /// 1 uses the first popup, any other the second; 2 also watches the connection from the start.
    int Version = 1;
    /// Play is blocked while offline.
    bool UsePopUp = true;
    /// Replaces the popup's text unless empty.
    std::string PopUpText;
    /// A match is paused while offline.
    bool InGamePopupEnabled = false;
};

} // namespace game
