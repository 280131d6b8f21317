#pragma once

#include "engine/core/Port.h"
#include "match/core/objects/FallingObjectData.h"

#include <optional>
#include <string>

namespace game {

/// What the achievements count.
enum class AchievementKeys {
    Example,
    DaysPlayed,
    Score,
    Rank,
    Games,
    SkinUsed,
    EatPeople,
    EatCar,
    EatBuilding,
    EatCop,
    EatAnything,
    Kills,
    SerialKiller,
    MaxSize,
    Zoo,
    FirstPlace,
    EatZombie,
    EatPumpkin,
    EatTombStone,
    EatGhost,
    Animals,
    UsePowerUp,
    GetXAchievement,
    GetPoints,
    EatCityCars,
    EatCityCops,
    EatScifiRobots,
    EatScifiTanks,
    EatWinterSnowmen,
    EatWinterMarkets,
    EatPirateSkeletons,
    EatPirateShips,
    EatMarsRockets,
    EatMarsAstronauts,
    EatMapPercent,
    IsLeader
};

/// What unlocks a skin, as the classic home's skins carousel shows it.
struct SkinUnlockGoal {
    std::string description;
    /// A bar of the progress while the skin is locked; else, with hasBestScore, the best so far.
    bool hasProgression = false;
    bool hasBestScore = false;
    int objective = 1;
    int current = 0;
    int best = 0;
};

class AchievementsPort : public engine::Port<AchievementsPort> {
public:
    // Temporary counters last one match.
    virtual void SetTemporaryData(AchievementKeys /*key*/, int /*value*/) {}
    virtual void IncrementTemporaryData(AchievementKeys /*key*/, int /*amount*/) {}
    virtual void ResetTemporaryData() {}
    virtual void SetPersistentData(AchievementKeys /*key*/, int /*value*/) {}
    virtual void IncrementPersistentData(AchievementKeys /*key*/, int /*amount*/) {}
    /// This match's counter if there is one, else the persistent one.
    virtual int GetData(AchievementKeys /*key*/) const { return 0; }
    /// The player has swallowed one more of that landmark.
    virtual void SetUniqueObjMission(UniqueObject /*tag*/) {}
    /// What unlocks that skin, as the player reads it.
    virtual std::string SkinCondition(int /*skinIndex*/) const { return {}; }
    /// None for a skin that no achievement unlocks.
    virtual std::optional<SkinUnlockGoal> SkinGoalOf(int /*skinIndex*/) const { return std::nullopt; }
};

} // namespace game
