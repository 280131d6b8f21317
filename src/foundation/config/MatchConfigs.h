#pragma once

#include "foundation/config/BuffType.h"
#include "foundation/config/TriggerBase.h"

#include <string>
#include <vector>

namespace game {

struct GameDurationConfig {
    int GameDurationInSeconds = 120;

    /// A match of no length cannot be played: such a value is dropped, with a warning, for the default.
    void KeepUsable();
};

struct ExtraTimeConfig {
    bool ExtraTimeEnabled = true;
    bool SecondExtraTimeEnabled = false;
    /// Seconds of the first offer, and of every later one, unless RebornExtraTimeConfig applies.
    int ExtraTime = 30;
    int SecondExtraTime = 20;
};

struct ExtraTimeTriggerConfig : TriggerBase {
    using FieldSource = TriggerBase;
};

struct RebornExtraTimeConfig {
    int Version = 0;
    /// Of the first offer, the second, and so on.
    std::vector<int> BonusSeconds;
    /// The ids of the maps on which these rules apply.
    std::vector<std::string> WorldsForEnable;

    bool IsEnable() const { return Version >= 2 && IsWorldEnable(); }
    bool IsWorldEnable() const;
    int ShowAmount() const { return static_cast<int>(BonusSeconds.size()); }
    /// Offers count from 1; past the list, its last entry repeats.
    int GetBonusSeccond(int count) const;
};

struct HalfTimeConfig {
    bool UseHalfTime = true;
    bool NoMessage = true;
    bool RVToGetBigger = true;
};

struct RemoveHalfTimeConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 0;
};

struct HalfTimeSpinConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    int ShowRatio = 1;
    /// A kind and an amount joined by "_", or a bare "key" or "vip"; drawn by the weight at the same index.
    std::vector<std::string> Prizes{"coins_15", "gems_500",  "sticker_1",   "coins_50",  "gems_230",
                                    "key",      "coins_300", "gems_35",     "sticker_3", "coins_3000",
                                    "gems_3",   "vip",       "coins_14000", "gems_1",    "sticker_9"};
    std::vector<int> Weights{6, 0, 3, 3, 0, 3, 1, 1, 1, 0, 6, 0, 0, 6, 0};
};

/// The offer to start again bigger after a weak match. {0} is a percentage drawn between the two bounds.
struct StartBiggerGameOver {
    bool StartBigger = true;
    bool BadGameTrigger = true;
    std::string BadGameMessage = "你的分数低于 {0}% 玩家, 开局变大 <b>复活</b>!";
    int BadGamePositionTrigger = 3;
    int BadGameMaxPercent = 50;
    int BadGameMinPercent = 90;
    /// The offer may also show while the player has no XP.
    bool FirstGameTrigger = true;
    std::string FirstGameMessage = "你的分数低于 {0}% 玩家, 开局变大 <b>复活</b>!";
    int FirstGamePositionTrigger = 5;
    int FirstGameMaxPercent = 50;
    int FirstGameMinPercent = 90;
    bool DeathTrigger = true;
    std::string DeathMessage = "你的吞噬速度高于 {0}% 玩家, 开局变大 <b>复活</b>!";
    int DeathMaxPercent = 50;
    int DeathMinPercent = 90;
    /// Off shows the offer straight after the leaderboard.
    bool AfterFS = true;
};

struct EmphasizeKillsConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    int BaseScore = 5;
    int BaseMultiplier = 1;
};

struct EasySwallowConfig {
    bool IsEnabled = false;
    int FirstTimeAppearance = 0;
    /// The largest diameter at which a hole still pulls objects in.
    int MaxSize = 3;
};

struct AutoMovementConfig {
    bool isEnabled = false;
};

/// With UseScore, an object worth N points needs a hole of size ScoreN.
struct ScoreConfig {
    bool UseScore = false;
    int Score1 = 1, Score2 = 2, Score3 = 3, Score4 = 4, Score5 = 5, Score6 = 6;
    int Score7 = 7, Score8 = 8, Score9 = 9, Score10 = 10, Score11 = 11, Score12 = 12;
    int Score13 = 13, Score14 = 14, Score15 = 15, Score16 = 16, Score17 = 17, Score18 = 18;
};

struct RebornBoostersConfig {
    int Version = 0;
    int FirstTimeAppearance = 0;
    int SpeedBuffPrice = 0;
    int MagnetBuffPrice = 0;
    int ShrinkBuffPrice = 0;
    int SizeUpBuffPrice = 0;

    bool IsEnable() const;
    int GetBuffPrice(BuffType type) const;
};

} // namespace game
