#pragma once

#include "engine/core/Port.h"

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
    /// Adds to a counter that lasts one match.
    virtual void IncrementTemporaryData(AchievementKeys /*key*/, int /*amount*/) {}
};

} // namespace game
