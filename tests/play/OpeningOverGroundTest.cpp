/*
 * Steers the player's hole to the edges and corners of each listed map and checks, against the
 * map's plan, that no sampled point of any living hole's opening passes the wall or lies over open
 * sea. The constructor starts a match and loads the plan, the wall, the open colours and the
 * ground index that the checks share. SteerToEveryEdge then moves the hole and calls
 * ExpectOnGround after each stretch of time. A separate unparameterized test compares the list of
 * maps with the catalogue.
 */
#include "engine/core/Outline.h"
#include "engine/scene/World.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/maps/Map.h"
#include "match/core/maps/MapCatalog.h"
#include "match/core/maps/MapVariants.h"
#include "match/core/maps/format/MapPlanner.h"
#include "match/core/maps/format/Paving.h"
#include "play/PlayTest.h"

#include <fmt/format.h>

namespace {

using namespace engine;
using namespace game;

// Rim points lie 11.25 degrees apart; ExpectOnGround adds the middle as a 33rd point.
constexpr int RIM_SAMPLES = 32;
constexpr float SEA_STEP = 0.25f;

/// Where the whole opening of a hole lies, checked against the map's own plan rather than against what keeps
/// the holes on it.
class OpeningOverGroundTest : public PlayTest, public testing::WithParamInterface<std::string> {
protected:
    OpeningOverGroundTest() {
        Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 900},
                      "GeneralConfig": {"ReviveWithRV": false}})");
        // Configure comes before this because the first command starts the game. The match must be
        // running before the catalogue and the layout size are asked for.
        Play("match Timer " + GetParam());
        _plan = MapPlanner::PlanLayout(Outline::Load(MapCatalog::FileOf(GetParam())));
        _wall = _plan.WallOf(UsesBiggerLayout() ? MapVariant::Bigger : MapVariant::Normal);
        _open = MapCatalog::OpenGroundOf(GetParam());
        _ground.Extend(_plan.ground);
    }

    bool IsOpen(Vec2 point) const {
        // No patch under the point gives null, which counts as not open.
        const Patch* under = _ground.At(_plan.ground, point);
        return under && std::ranges::count(_open, under->color) > 0;
    }

    /// Open all the way to the wall, unlike a pond.
    bool IsOpenSea(Vec2 point) const {
        const Vec2 shore = _wall->Nearest(point);
        // Truncated, so 1.1 units to the shore give 4 steps of 0.275. Closer than one step gives
        // 0, and then the point alone is tested; the max below keeps that case from dividing zero
        // by zero.
        const int steps = static_cast<int>(glm::distance(point, shore) / SEA_STEP);
        for (int i = 0; i <= steps; ++i) {
            if (!IsOpen(
                    glm::mix(point, shore, static_cast<float>(i) / static_cast<float>(std::max(steps, 1))))) {
                return false;
            }
        }
        return true;
    }

    void ExpectOnGround(const std::string& moment) {
        for (const Hole* hole : World::FindAll<Hole>()) {
            if (!hole->IsDead()) {
                // An ASSERT returns only from the function it stands in, so the wrapper is what
                // stops the loop after the first hole that fails.
                ASSERT_NO_FATAL_FAILURE(ExpectOnGround(
                    *hole, fmt::format("{}, {} at level {}", moment, hole->Pseudo(), hole->Level())));
            }
        }
    }

    void ExpectOnGround(const Hole& hole, const std::string& who) {
        const SceneObject& map = World::Find<Map>()->Object();
        // The plan is flat and in the map's own space, so the hole is brought into that space and
        // its height dropped.
        const Vec3 middle = map.ToLocal(hole.Object().Position());
        for (int i = 0; i <= RIM_SAMPLES; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / RIM_SAMPLES;
            // The last round has no reach and so samples the middle; the others sample the rim, at
            // half the hole's size.
            const float reach = i == RIM_SAMPLES ? 0 : hole.Size() / 2;
            const Vec2 point = Vec2(middle.x, middle.z) + reach * Vec2(std::cos(angle), std::sin(angle));
            ASSERT_TRUE(_wall->Contains(point))
                << who << ": the opening reaches past the wall at " << point.x << ", " << point.y;
            ASSERT_FALSE(IsOpenSea(point))
                << who << ": the opening lies over the open sea at " << point.x << ", " << point.y;
        }
    }

    /// To the four edges and the four corners, looking on the way.
    void SteerToEveryEdge(int level, double seconds) {
        BaseGameManager::Instance->CurrentHole()->SetLevel(level);
        Play("wait 0.1");
        ASSERT_NO_FATAL_FAILURE(ExpectOnGround(fmt::format("grown to {}", level)));
        // Goes round the compass in turns of 45 degrees, so the hole slides along the border from
        // one edge to the next corner.
        for (const Vec2& way : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(1, -1), Vec2(0, -1), Vec2(-1, -1),
                                Vec2(-1, 0), Vec2(-1, 1)}) {
            Play(fmt::format("steer {} {}", way.x, way.y));
            // With 24 seconds this looks 12 times in each direction, with 10 seconds 5 times. Both
            // rounds together play about 272 seconds, well inside the 900 of the configured match.
            for (double waited = 0; waited < seconds; waited += 2) {
                Play("wait 2");
                ASSERT_NO_FATAL_FAILURE(
                    ExpectOnGround(fmt::format("steering {} {} for {} s", way.x, way.y, waited + 2)));
            }
        }
        Play("steer 0 0");
    }

    MapPlan _plan;
    const Contour* _wall = nullptr;
    std::vector<Color> _open;
    paving::GroundIndex _ground;
};

TEST_P(OpeningOverGroundTest, StaysOverTheGroundAtEveryEdgeWhenSmallAndWhenBiggest) {
    // The constructor cannot stop a test with an ASSERT, so the wall is checked here, before
    // anything dereferences it.
    ASSERT_NE(_wall, nullptr);
    ASSERT_NO_FATAL_FAILURE(SteerToEveryEdge(1, 24));
    SteerToEveryEdge(Hole::HOLE_LEVEL_MAX, 10);
}

/// The catalogue can be read only once the game runs; the test below keeps this list whole.
const std::vector<std::string> MAPS{"City",   "Farm",   "Pirates", "Scifi",    "Western",   "Mars",
                                    "Office", "Winter", "Mall",    "Jurassic", "Christmas", "Onboarding"};

// The map's id becomes the end of the test's name, so ids here must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryMap, OpeningOverGroundTest, testing::ValuesIn(MAPS),
                         [](const auto& test) { return test.param; });

using OpeningOverGroundMapsTest = PlayTest;

TEST_F(OpeningOverGroundMapsTest, EveryMapIsSteeredToItsEdges) {
    Play("home");
    std::vector<std::string> listed;
    for (const auto& map : MapCatalog::All()) {
        listed.push_back(map->id);
    }
    // Both lists are sorted so that only their contents count: a map missing from either side, or
    // listed twice, fails.
    std::ranges::sort(listed);
    std::vector<std::string> steered = MAPS;
    std::ranges::sort(steered);
    EXPECT_EQ(listed, steered);
}

} // namespace
