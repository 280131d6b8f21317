#pragma once

#include "engine/storage/Transient.h"

#include <string>
#include <vector>

namespace game {

struct CatchUpConfig {
    /// A hole's points are multiplied by the entry for its place on the leaderboard.
    bool UseCatchUp = false;
    std::string Mutlipliers = "1,1,1,1,1,1,1";
    engine::Transient<std::vector<float>> _realMultipliers;

    /// Empty until SetMultiplier.
    const std::vector<float>& RealMultipliers() const { return _realMultipliers.value; }
    /// Parses Mutlipliers. An entry that is no number counts as 1.
    void SetMultiplier();
};

struct AdaptiveDifficultyConfig {
    bool AdaptiveBotCount = false;
    bool AdaptiveBotSize = false;
    bool AdaptiveBotAggressivity = false;
    int FirstTimeAppearance = 0;
    /// These tables go by the difficulty index, which is clamped to each one's own length.
    std::vector<int> BotsCount{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    std::vector<int> BiggerBots{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4};
    std::vector<int> EasyBots{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 2, 2};
    std::vector<int> MediumBots{2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 5, 6, 6};
    std::vector<int> HardBots{0, 1, 2, 3, 3, 3, 3, 4, 4, 4, 5, 6, 6};
    std::vector<int> ExtremeBots{0, 0, 0, 0, 1, 2, 3, 3, 4, 4, 4, 4, 5};
    /// A final place, counted from 0, above the first lowers the index; one below the second raises it.
    int RegressionTreshold = 0;
    int IncreaseTreshold = 0;

    /// Kept in the preferences, not in the item.
    int DifficultyIndex() const;
    void SetDifficultyIndex(int index) const;

    int CurrentBotCount() const;
    int CurrentBotWithBiggerSize() const;
    int EasyBotsCount() const;
    int MediumBotsCount() const;
    int HardBotsCount() const;
    int ExtremeBotsCount() const;
};

struct RebornAIConfig {
    int Version = 0;
    int FirstTimeAppearance = 0;
    float HuntModeDelay = 0;
    float PeaceModeDelay = 0;
    float PlayerTargetInterestMultiplier = 0;
    float NearestItemInterestPercent = 0;
    int MinNearestItemTargetAmount = 0;
    int MaxNearestItemTargetAmount = 0;

    bool IsEnable() const;
};

struct DynamicLeaderboardConfig {
    bool IsEnabled = false;
    /// The bots' lower and upper difficulty: before the tenth game, and from it on.
    std::vector<float> DifficultyBounds1;
    std::vector<float> DifficultyBounds2;

    float Difficulty1LowerBound() const { return GetBound(DifficultyBounds1, 0, 0.9f); }
    float Difficulty1UpperBound() const { return GetBound(DifficultyBounds1, 1, 1.1f); }
    float Difficulty2LowerBound() const { return GetBound(DifficultyBounds2, 0, 0.9f); }
    float Difficulty2UpperBound() const { return GetBound(DifficultyBounds2, 1, 1.1f); }
    /// A list that is not a pair is a logged error.
    static float GetBound(const std::vector<float>& bounds, int index, float defaultValue);
};

struct ImprovedSenseOfMultiplayerConfig {
    bool isEnabled = false;
    int firstTimeAppearance = 0;
};

} // namespace game
