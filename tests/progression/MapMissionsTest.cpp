/*
 * Lays out the listed maps, counts what lies on them and compares the counts with what their
 * missions ask for. Two further tests need no layout: one checks the texts and prizes in the
 * mission files, the other feeds the reader lines that it must refuse.
 */
#include "engine/core/Assets.h"
#include "foundation/modes/MapManager.h"
#include "match/core/maps/MapCatalog.h"
#include "match/core/maps/format/MapPlanner.h"
#include "match/core/maps/rules/MapRules.h"
#include "progression/missions/Mission.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace game;

namespace {

using MapMissionsTest = EngineTest;

// Appends the gem missions to its own copy of the argument, so the caller can still count the two
// lists apart.
std::vector<Mission> AllOf(MapMissions missions) {
    std::ranges::copy(missions.GemMissions, std::back_inserter(missions.specificMissions));
    return missions.specificMissions;
}

/// 0 for a counter that the timed match and the speed run do not both keep.
int SupplyFor(const Mission& mission, MapCensus& census) {
    using enum AchievementKeys;
    // Looking a name up with [] adds a zero for a kind that the map lacks, so the census cannot be
    // const. A mission key missing from this table yields 0 in the same way.
    std::map<AchievementKeys, int> supplies{
        {Example, census.landmarks[std::string(UNIQUE_OBJECTS.NameOf(mission.uniqueObjectTag))]},
        {EatAnything, census.objects},
        {GetPoints, census.points},
        {EatPeople, census.types[FallingObjectType::People]},
        {EatCar, census.types[FallingObjectType::Vehicle]},
        {EatBuilding, census.types[FallingObjectType::Building]},
        {Animals, census.types[FallingObjectType::Animal]},
        {EatCop, census.tags["PEOPLE_COP"]}};
    return supplies[mission.achievementKey];
}

TEST_F(MapMissionsTest, EveryMapHoldsWhatItsMissionsAskFor) {
    for (const auto& map : MapCatalog::Listed()) {
        const Outline file = Outline::Load(MapCatalog::FileOf(map->id));
        if (map->id == MapManager::ONBOARDING || MapHeader::Read(file).draft) {
            continue;
        }
        const MapMissions missions = MapMissions::Load(map->id);
        EXPECT_GE(missions.specificMissions.size(), 4u) << map->id;
        EXPECT_GE(missions.GemMissions.size(), 2u) << map->id;
        MapCensus census(MapPlanner::PlanLayout(file));
        for (const Mission& mission : AllOf(missions)) {
            const int asked = mission.achievementThreshold;
            // A single object need only exist once; otherwise the map must hold three times the
            // number, so a mission for 20 people needs 60 of them.
            EXPECT_GE(SupplyFor(mission, census), asked == 1 ? 1 : 3 * asked)
                << map->id << ": " << mission.description;
        }
    }
}

TEST_F(MapMissionsTest, EveryMissionHasItsPhrasesAndAPrize) {
    for (const std::string& file : Assets::List("maps", ".missions")) {
        for (const Mission& mission : AllOf(MapMissions::Read(Outline::Load(file)))) {
            SCOPED_TRACE(file + ": " + mission.description);
            EXPECT_EQ((mission.description + mission.uniqueObjectName).find("TXT_"), std::string::npos);
            EXPECT_GT(mission.reward.quantity, 0);
        }
    }
}

TEST_F(MapMissionsTest, ABrokenLineIsRejected) {
    // One defect per line: an unknown thing to eat, an unknown landmark, an unknown currency, no
    // amount, no prize.
    for (const std::string line : {"A x 1 EatMoon pays 1 Gems", "A x 1 landmark Moon pays 1 Gems",
                                   "A x 1 EatCar pays 1 Shells", "A x EatCar pays 1 Gems", "A x 1 EatCar"}) {
        EXPECT_THROW(MapMissions::Read(Outline::Parse("gem_missions\nmissions\n  " + line, "a.missions")),
                     AssetError)
            << line;
    }
}

} // namespace
