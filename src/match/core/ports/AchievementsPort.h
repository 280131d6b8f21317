#pragma once

#include "engine/core/Port.h"
#include "match/core/objects/FallingObjectData.h"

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
};

} // namespace game
