#pragma once

#include <string>
#include <vector>

namespace game {

struct CharactersUnlockingConfig {
    bool IsActive = true;
    int FirstTimeAppearance = 2;
    /// The XP that each rank takes.
    std::vector<int> XPProgression{60,  70,  80,  90,  100, 110, 130,  150, 170,
                                   190, 210, 240, 270, 330, 570, 1140, 3420};
    /// Skin indices, in the order that ranks unlock them.
    std::vector<int> Characters{0, 27, 23, 16, 15, 29, 36, 22, 24, 20, 28, 31, 25, 14, 34, 26, 21, 32};
    /// The daily XP button gives this share of the current rank's XP, within the two bounds.
    float DailyXpPercentage = 0.15f;
    int DailyXpMin = 50;
    int DailyXpMax = 200;
    int DailyXpMaxUses = 3;
    int DailyXpCooldownInHours = 12;
};

struct CurrencyV2Config {
    bool IsActive = false;
    /// The share of a map's coins that are left active.
    float activeCoinsPercentage = 0.45f;
};

struct UpgradablePowerupsConfig {
    bool IsActive = true;
    int FirstTimeAppearance = 6;
    /// Matches without a pickup after one has been collected.
    int Interval = 0;
    /// Coins to reach each level.
    std::vector<int> MagnetUpgradeCost{0, 50, 150, 300, 1000, 5000, 25000};
    std::vector<int> ShrinkUpgradeCost{0, 50, 150, 300, 1000, 5000, 25000};
    std::vector<int> BiggerUpgradeCost{0, 1000, 5000, 25000};
    std::vector<int> SpeedUpgradeCost{0, 50, 150, 300, 1000, 5000, 25000};
    std::vector<int> MoreTimeUpgradeCost{0, 50, 150, 300, 1000, 5000, 25000};
    /// Seconds at each level; for Bigger, hole levels.
    std::vector<int> MagnetStats{6, 8, 10, 12, 14, 16, 18};
    std::vector<int> ShrinkStats{6, 8, 10, 12, 14, 16, 18};
    std::vector<int> BiggerStats{1, 2, 3, 4};
    std::vector<int> SpeedStats{5, 6, 8, 10, 12, 14, 16};
    std::vector<int> MoreTimeStats{5, 6, 8, 10, 12, 14, 16};
    /// 1 for each power-up that is in play.
    std::vector<int> EnabledPowerups{1, 1, 1, 1, 0};
    int SpeedMultiplier = 2;
    /// Several pickups a match, with indicators on the screen.
    bool EnhanceVisibility = false;
    int EnhanceVisibilityPowerupsCont = 3;
    int DailyCoinsCooldownInHours = 12;
    int DailyCoinsMaxUses = 3;
    bool ShowFSOnPickup = false;
};

struct StartPowerupConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    /// The candidates, as PowerUpType numbers.
    std::vector<int> Powerups{1};
};

struct StoreConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
    int FreeGems = 3;
    int FreeCoins = 1000;
    int FreeGemsCooldownInMinutes = 180;
    int FreeCoinsCooldownInMinutes = 190;
    int GemsSmallValue = 15;
    int GemsMediumValue = 50;
    int GemsBigValue = 80;
    int CoinsSmallValue = 50;
    int CoinsMediumValue = 150;
    int CoinsBigValue = 400;
    int CoinsSmallPriceInGems = 10;
    int CoinsMediumPriceInGems = 25;
    int CoinsBigPriceInGems = 50;
};

struct SpecialOfferConfig {
    bool IsActive = false;
    int FirstAppearanceSession = 2;
    int AppearanceRateInHours = 24;
    int DurationInMinutes = 5;
};

/// Each list is gone through in turn, one entry an offer.
struct SpecialOfferV2Config {
    bool IsActive = true;
    int FirstAppearanceSession = 0;
    int FirstTimeAppearance = 0;
    int AppearanceRateInHours = 24;
    std::vector<int> SkinIds{32, 21, 26, 34, 14, 25, 31, 28, 20, 27};
    std::vector<std::string> MapIds{"Mars", "Office", "Winter", "Farm"};
    std::vector<int> XPs{100};
    int DurationInMinutes = 5;
};

struct SpecialOfferV3Config {
    bool IsActive = false;
    int FirstAppearanceSession = 2;
    int FirstTimeAppearance = 2;
    int AppearanceRateInHours = 24;
    std::vector<int> SkinIds{32, 21, 26, 34, 14, 25, 31, 28, 20, 27};
    std::vector<std::string> MapIds{"Mars", "Office", "Winter", "Farm"};
    std::vector<int> XPs{100};
    std::vector<int> Coins{1000};
    std::vector<int> Gems{100};
    int DurationInMinutes = 5;
};

struct DailyMissionsConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    int MinCoins = 0;
    int MaxCoins = 0;
    int MaxGems = 0;
    int MinGems = 0;
    /// Hours.
    int MissionCooldown = 0;
    /// The ids of missions that are never offered.
    std::vector<int> disabledMissions;
    int CoinsRounding = 10;
};

struct RebornMissionsConfig {
    /// 1 selects the first list of map parameters; 2 or more, the newer missions.
    int Version = 0;
    int FirstTimeAppearance = 0;

    bool IsEnable() const;
};

} // namespace game
