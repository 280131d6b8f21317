#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"
#include "foundation/wallet/CurrencyRecord.h"
#include "match/core/ports/DailyMissionsPort.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

inline constexpr engine::EnumNames<DailyMissionKey> DAILY_MISSION_KEYS(
    "WinGame EatCoins EatGems EatKeys CollectStickers UnlockSkin KillPlayers PlayGame UsePowerUp "
    "UpgradeAnyPowerup UnlockWorld ClaimFreeGems EatObject");

/// An entry of the catalogue: what to do, and how much of it.
struct DailyMission {
    int id = 0;
    DailyMissionKey key = DailyMissionKey::WinGame;
    /// The kind of requirement ("world", "powerup", "world_object"), empty for none.
    std::string requirement;
    int minTarget = 0;
    int maxTarget = 0;
    /// A phrase key, with "{0}" for the target and "{world}", "{object}" or "{powerup}" for the requirement.
    std::string title;
    bool needToCheckIfDoable = false;

    bool operator==(const DailyMission&) const = default;
};

/// One of the player's four missions. The members are its saved JSON, in this order.
struct DailyMissionProgress {
    /// Saved, never set.
    int isTutorial = 0;
    int progress = 0;
    int target = 0;
    Currency_Data reward;
    /// The moment from which events count, in the packed form of DateTime::ToBinary.
    std::int64_t availableFromBinary = 0;
    DailyMission mission;
    bool completed = false;
    /// Empty strings for none.
    MissionKeyValuePair requirement;

    engine::DateTime AvailableFrom() const { return engine::DateTime::FromBinary(availableFromBinary); }
    void SetAvailableFrom(engine::DateTime moment) { availableFromBinary = moment.ToBinary(); }
    bool HasRequirement() const { return !requirement.key.empty(); }
    bool IsReady() const { return progress >= target; }
    /// The same entry, whatever progress either copy has seen since: everything else about them is equal.
    bool SameEntry(const DailyMissionProgress& other) const;
};

/// The wrappers that the saved lists are kept in: {"value":[...]}.
struct DailyMissionProgressContainer {
    std::vector<DailyMissionProgress> value;
};

struct ListOfIntContainer {
    std::vector<int> value;
};

inline bool DailyMissionProgress::SameEntry(const DailyMissionProgress& other) const {
    return isTutorial == other.isTutorial && target == other.target && reward == other.reward &&
           availableFromBinary == other.availableFromBinary && mission == other.mission &&
           requirement.key == other.requirement.key && requirement.value == other.requirement.value;
}

} // namespace game
