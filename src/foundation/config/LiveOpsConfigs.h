#pragma once

#include <string>
#include <vector>

namespace game {

struct SeasonalEventChristmasConfig {
    bool isEnabled = false;
    int firstTimeAppearance = 7;
    int eventDurationHours = 168;
    int collectiblesSpawnedPerLevel = 22;
    /// Candy canes in all, for each of the five milestones.
    std::vector<int> milestoneCollectibleRequirements{10, 50, 200, 400, 800};
    std::vector<std::string> prizesMilestone1{"coins:25"};
    std::vector<std::string> prizesMilestone2{"skin:rudolph", "coins:50"};
    std::vector<std::string> prizesMilestone3{"skin:polarbear", "gems:10"};
    std::vector<std::string> prizesMilestone4{"skin:elf", "coins:75", "gems:20"};
    std::vector<std::string> prizesMilestone5{"skin:santa", "skin:gingerbreadman", "coins:100", "gems:50"};
};

/// Levels here are game counts.
struct StickerCollectionsConfig {
    bool IsActive = true;
    int FirstTimeAppearLevel = 7;
    int AppearLevelInterval = 1;
    /// 1 draws stickers by rarity; 2 draws evenly, and has the purchase and the reward below.
    int version = 1;
    int PuchaseGemsCost = 15;
    int PuchasePackReward = 3;
    int CoinsReward = 300;
};

struct ChestroomConfig {
    bool IsActive = true;
    /// Matches without keys after one has been collected.
    int KeySpawnInterval = 2;
    int KeyFirstSpawn = 6;
    /// XP in a chest of each size.
    int SmallTier = 20;
    int MediumTier = 50;
    int BigTier = 100;
    int GrandTier = 200;
};

struct HoleBellyImprovementsConfig {
    bool HoleBellySmallImprovementsActive = true;
    bool HoleBellyNewRequirementsActive = true;
};

struct HoleBellyV2Config {
    bool isEnabled = false;
    int firstTimeAppearance = 0;
    /// The game count from which the home may open the belly by itself.
    int autoNavigateAppearance = 8;
    int gamesToFillCompletely = 12;
};

struct WordHuntConfig {
    bool isEnabled = false;
    int firstTimeAppearance = 3;
    /// Coins; the top is excluded.
    int rewardMin = 50;
    int rewardMax = 200;
    int rewardRounding = 25;
    /// A letter is placed in games whose count is a multiple of this.
    int spawnLettersInLevelInterval = 1;
};

struct RVForSpecialMapConfig {
    bool IsActive = true;
    int FirstGame = 8;
    /// Games between offers.
    int Rate = 6;
    /// Each map's slot in the rotation; -1 leaves it out.
    int MarsIndex = 0;
    int WinterIndex = 1;
    int OfficeIndex = 2;
    int FarmIndex = -1;
};

struct RVForSpecialMapV2Config {
    bool isEnabled = false;
    int firstTimeAppearance = 7;
    /// Games between offers.
    int showInterval = 6;
    int durationMinutes = 8;
    std::vector<std::string> mapIds{"City", "Pirates", "Scifi", "Western", "Office",
                                    "Mall", "Mars",    "Farm",  "Winter"};
};

/// Levels here are game counts.
struct RvForSpecialModeConfig {
    bool IsEnabled = true;
    int AppearLevelInterval = 5;
    int FirstLevel = 6;
    int DurationInMinutes = 60;
};

} // namespace game
