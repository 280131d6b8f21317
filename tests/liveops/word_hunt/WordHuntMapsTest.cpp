/*
 * Builds each map of the catalog and checks that word hunt letters have enough places, inside the
 * wall and away from buildings too large to go down with them. The places are read from the built
 * map, the buildings and the wall from the plan it was built from.
 */
#include "liveops/word_hunt/WordHuntLetterSpawnPointModel.h"
#include "liveops/word_hunt/WordHuntLevelController.h"
#include "match/core/maps/Map.h"
#include "match/core/maps/MapBuilder.h"
#include "match/core/maps/MapCatalog.h"
#include "match/core/maps/format/Footprint.h"
#include "match/core/maps/format/MapPlanner.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace game {
namespace {

using namespace engine;

using WordHuntMapsTest = EngineTest;

/// What the plan puts in the circle that the letter's box holds and is too large to swallow along with it.
std::vector<std::string> BuildingsAround(const MapPlan& plan, Vec2 place) {
    const Vec3 box = WordHuntLetterSpawnPointModel::BOX;
    // This is the circle that fits inside the box's floor: a floor of 4 by 6 would give a radius
    // of 2, so the corners are not tested.
    const Footprint letter(Spot{.position = place, .radius = std::min(box.x, box.z) / 2});
    std::vector<std::string> buildings;
    for (const Thing& thing : plan.things) {
        if (!thing.isScenery && thing.ToDef().data.sizeRequired >= WordHuntLevelController::BUILDING_SIZE &&
            letter.Crowds(Footprint(thing), 0)) {
            buildings.push_back(
                fmt::format("{} at {:.0f} {:.0f}", thing.kind->model, thing.position.x, thing.position.z));
        }
    }
    return buildings;
}

TEST_F(WordHuntMapsTest, EveryMapKeepsSeveralPlacesForLettersInsideItsWallWithBoxesClearOfBuildings) {
    for (const auto& map : MapCatalog::All()) {
        SCOPED_TRACE(map->id);
        const MapPlan plan = MapPlanner::PlanLayout(Outline::Load(MapCatalog::FileOf(map->id)));
        Map& built = BuildMap(World::MainScene().Root(), plan);
        WordHuntLevelController::AddTo(built);
        const std::vector<WordHuntLetterSpawnPointModel*> places =
            built.Markers(MarkerSet::Letters).GetAllInChildren<WordHuntLetterSpawnPointModel>();
        if (map->id == "Onboarding") {
            EXPECT_TRUE(places.empty()) << "the first match is for learning to steer";
            continue;
        }
        EXPECT_GE(places.size(), 6u) << "of " << plan.Markers(MarkerSet::Letters).size();
        // Null when the plan has no such wall; the check against it then passes.
        const Contour* wall = plan.WallOf(MapVariant::Always);
        for (const WordHuntLetterSpawnPointModel* place : places) {
            // The second part of this Vec2 is the world's z, so `at.y` below prints z.
            const Vec2 at{place->Center().x, place->Center().z};
            const std::vector<std::string> buildings = BuildingsAround(plan, at);
            EXPECT_TRUE(buildings.empty())
                << fmt::format("at {:.0f} {:.0f}: {}", at.x, at.y, fmt::join(buildings, ", "));
            EXPECT_TRUE(!wall || wall->Contains(at)) << "within reach";
        }
        // The pointers in `places` lead into this map and must not be used after it is destroyed.
        built.Object().Destroy();
    }
}

} // namespace
} // namespace game
