/*
 * Prices a swallowed object and passes the news on to missions and achievements. The two reports
 * add to each other and do not overlap: for a vehicle, ReportToEveryMode counts EatCityCars, while
 * ReportToTimedModes counts EatAnything and EatCar.
 */
#include "match/flow/rules/Captures.h"

#include "engine/core/Collections.h"
#include "foundation/modes/MapManager.h"
#include "match/core/MatchAchievements.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/ports/DailyMissionsPort.h"

namespace game::Captures {
namespace {

using Key = AchievementKeys;

// The index is the object's own points. Up to 14 the value is the same; from there it climbs
// faster, so 15 pays 16 and 20 pays 30.
constexpr std::array POINTS_PER_SIZE_TABLE{0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                           11, 12, 13, 14, 16, 18, 20, 23, 28, 30};

// A type that is not listed here still counts as EatAnything, but under no key of its own.
constexpr std::pair<FallingObjectType, Key> TYPE_KEYS[] = {
    {FallingObjectType::People, Key::EatPeople},
    {FallingObjectType::Vehicle, Key::EatCar},
    {FallingObjectType::Building, Key::EatBuilding},
    {FallingObjectType::Animal, Key::Animals},
};

void Count(Key key) {
    AchievementsPort::Get().IncrementTemporaryData(key, 1);
}

void ReportToDailyMissions(DMObjectType group) {
    if (group != DMObjectType::None) {
        // The mission matches on map and group together, so the same group on another map is
        // another object.
        const std::string worldObject =
            MapManager::Instance->CurrentMap().id + "_" + std::string(DM_OBJECT_TYPES.NameOf(group));
        DailyMissionsPort::Get().MissionEventTriggered(DailyMissionKey::EatObject, 1,
                                                       {{"world_object", worldObject}});
    }
}

} // namespace

int ValueOf(const FallingObject& fo) {
    // Points beyond the table take its nearest end: 25 pays 30, as 20 does.
    return engine::GetClamped(POINTS_PER_SIZE_TABLE, fo.Points());
}

void ReportToEveryMode(const FallingObject& fo) {
    ReportToDailyMissions(fo.DMType());
    if (fo.ObjectType() == FallingObjectType::Vehicle) {
        Count(Key::EatCityCars);
    }
    // Both of the first two tags are read, so an animal with fewer is passed over.
    if (const auto& tags = fo.ObjectTags();
        fo.ObjectType() == FallingObjectType::Animal && tags.size() >= 2) {
        MatchAchievements::CheckAnimalsAchievement(tags[0], tags[1]);
    }
    if (fo.UniqueObjectTag() != UniqueObject::None) {
        AchievementsPort::Get().SetUniqueObjMission(fo.UniqueObjectTag());
    }
    if (fo.HasObjectTag("PEOPLE_COP")) {
        Count(Key::EatCop);
        Count(Key::EatCityCops);
    }
    MatchAchievements::CheckUniqueObjects(fo.UniqueObjectTag());
}

void ReportToTimedModes(const FallingObject& fo, int playerPoints) {
    // The score is the player's running total, so it is overwritten, where the other keys are
    // counted up.
    AchievementsPort::Get().SetTemporaryData(Key::Score, playerPoints);
    Count(Key::EatAnything);
    for (const auto& [type, key] : TYPE_KEYS) {
        if (fo.ObjectType() == type) {
            Count(key);
        }
    }
}

} // namespace game::Captures
