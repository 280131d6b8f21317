/*
 * Turns short map texts into plans and checks where things land, which colour the ground shows,
 * which line an error names and which rules a layout breaks. PlanField wraps a layout in a small
 * map called test.map and yields a MapPlan, which the helpers reduce to text, a colour or a yes or
 * no, so that most tests are tables of input and expected result. The last two tests leave such
 * samples behind and hold the maps of the catalog to the same rules, to a fixed order and to a
 * minimum of points.
 */
#include "engine/core/Assets.h"
#include "engine/core/Vectors.h"
#include "engine/render/model/Models.h"
#include "match/core/maps/MapCatalog.h"
#include "match/core/maps/rules/MapDemands.h"
#include "match/core/maps/rules/MapRules.h"
#include "support/EngineTest.h"
#include "support/MapText.h"

#include <fmt/format.h>

using namespace engine;
using namespace game;

namespace {

using MapFormatTest = EngineTest;

/// "x z yaw" for each thing.
std::string Poses(const MapPlan& plan) {
    // Keeps the plan's own order, so the expected strings also fix the order in which things are
    // placed.
    std::vector<std::string> poses;
    for (const Thing& thing : plan.things) {
        // Brings a yaw of -90 to 270 and one of 360 to 0, so that equal directions read the same.
        poses.push_back(fmt::format("{} {} {}", RoundToInt(thing.position.x), RoundToInt(thing.position.z),
                                    (RoundToInt(thing.yaw) + 360) % 360));
    }
    return fmt::format("{}", fmt::join(poses, ", "));
}

/// Drawings included.
Color ColorAt(const MapPlan& plan, Vec2 point) {
    // Searches from the back because a later patch lies on top of earlier ones. Where no patch
    // holds the point, the answer is CLEAR.
    const auto top = std::find_if(plan.ground.rbegin(), plan.ground.rend(),
                                  [&](const Patch& patch) { return patch.outline.Contains(point); });
    return top == plan.ground.rend() ? CLEAR : top->color;
}

// Matches only the start of a broken rule's line, so "overlap" catches any overlap while "size:
// crate" asks about one kind.
bool Breaks(const MapPlan& plan, std::string_view start) {
    return std::ranges::any_of(BrokenRules(plan),
                               [&](const std::string& line) { return line.starts_with(start); });
}

TEST_F(MapFormatTest, PlacesCopiesWhereTheWordsSay) {
    // Some cases worth tracing: a row starts at its place, a grid is centred on it. Spacing 9 on a
    // path of 20 is stretched to 10 so that both ends get a crate. In the group, the crate at 1 0
    // becomes 2 4 by scale and shift, the quarter turn makes that 4 -2, and the place adds 20,
    // giving 24 -2 with yaw 90 + 90. Loose crates come after the rock and skip the spot it has
    // taken.
    const std::pair<const char*, const char*> CASES[] = {
        {"  crate at 10 5 turn 90 row 2 3 0", "10 5 90, 13 5 90"},
        {"  crate at 10 0 grid 2 1 4 4", "8 0 0, 12 0 0"},
        {"  crate at 10 0 ring 2 3 180", "7 0 270, 13 0 90"},
        {"  crate row 2 0 4 angle 90 at 1 1", "1 1 90, 5 1 90"},
        {"  crate mirror x turn 90 at 5 2", "5 2 90, -5 2 270"},
        {"  crate at 0 5 quarters 2", "0 5 0, 5 0 90"},
        {"  crate along 9 via 0 0 20 0 grow 2", "0 2 90, 10 2 90, 20 2 90"},
        {"  pair at 20 0 turn 90\nblock pair\n  group at 0 4 scale 2\n    crate at 1 0 turn 90", "24 -2 180"},
        {"  crate row 3 10 0 loose\n  rock at 10 0", "10 0 0, 0 0 0, 20 0 0"},
    };
    for (const auto& [layout, poses] : CASES) {
        EXPECT_EQ(Poses(PlanField(layout)), poses) << layout;
    }
}

TEST_F(MapFormatTest, KindsTakeWhatIsLeftOutFromTheModel) {
    // Defined before planning, since the plan takes size, points and height from the model.
    Models::Define("model test_slab red blue\n  box 3 6 4 tint\n", "test.models");
    const MapPlan plan =
        PlanField("  test_slab\n  hall at 20 0\n  crate at 1 1 stack\n"
                  "kinds type Building group Barn\n  hall model test_slab scale 2 points 9 opaque tags a,b");
    const FallingObjectData slab = plan.things[0].ToDef().data;
    const FallingObjectData hall = plan.things[1].ToDef().data;
    // The slab's figures come from its box of 3 by 6 by 4. The hall doubles the size to 6 with its
    // scale, while its points and opacity are stated and override the model.
    EXPECT_EQ(std::tuple(slab.sizeRequired, slab.points, slab.canBeTransparent), std::tuple(3, 3, true));
    EXPECT_EQ(std::tuple(hall.sizeRequired, hall.points, hall.canBeTransparent), std::tuple(6, 9, false));
    EXPECT_EQ(std::tuple(hall.objectType, hall.dmType, hall.objectTags.size()),
              std::tuple(FallingObjectType::Building, DMObjectType::Barn, 2u));
    // The stacked crate rests on top of the slab, which is 6 high.
    EXPECT_FLOAT_EQ(plan.things[2].position.y, 6);
}

TEST_F(MapFormatTest, ScatterFindsRoomAndKeepsItsDrawsWhenOtherLinesChange) {
    const std::string layout =
        "  barrel grid 2 1 1.4 1 scatter 250 rect 140 140 spin\n  road 8 via -60 0 60 0\n"
        "  disc 12 water at 0 25\n  boulder scale 5 at 25 -25\n";
    const MapPlan plan = PlanField(layout, "City");
    // 250 draws of a pair of barrels, and the boulder.
    ASSERT_EQ(plan.things.size(), 501u);
    for (const Thing& thing : plan.things) {
        // Each thing, the boulder included, keeps clear of the road, the water disc of radius 12
        // and the wall, though the scatter area itself covers all of these.
        EXPECT_GT(std::abs(thing.position.z), 6.5f);
        EXPECT_GT(glm::distance(ToVector2(thing.position), Vec2(0, 25)), 12);
        EXPECT_TRUE(plan.WallOf(MapVariant::Normal)->Contains(ToVector2(thing.position)));
    }
    EXPECT_FALSE(Breaks(plan, "overlap"));
    // The added line uses jitter and so needs random numbers of its own; the barrels must not
    // shift because of it. It makes ground and no things, so the poses can be compared whole.
    EXPECT_EQ(Poses(PlanField("  rect 5 5 red,blue jitter 1 row 2 6 0 at 300 0\n" + layout)), Poses(plan));
    // Fifty crates do not fit into a disc of radius 2. That gives a note, not an error.
    EXPECT_EQ(PlanField("  crate scatter 50 disc 2").notes.size(), 1u);
}

TEST_F(MapFormatTest, GroundJoinsCleanly) {
    // Quarters 2 adds a copy turned by 90 degrees about the origin, so the road crosses itself
    // there. The grass is written after the road and still has to lie beneath it.
    const MapPlan plan =
        PlanField("  road 8 via -40 0 40 0 black grey stone white quarters 2\n  rect 90 90 grass\n"
                  "  line 2 via -8 0 8 0 sand quarters 2 at 20 20 edge 1 brown edge 1 red\n"
                  "  line 2 via 20 10 20 30 sand edge 1 brown only bigger at -40 0\n"
                  "  group edge 1 blue at -20 -20\n    line 2 via -8 0 8 0 sand quarters 2");
    // At 0 5 the crossing road's centre mark must show, not the first road's pavement. Within the
    // group, -20 -18.5 is sand because edges go round both lines together; at -18.5 -18.5, which
    // is 1.5 from either line, the edge shows.
    const std::pair<Vec2, const char*> CASES[] = {
        {{0, 0}, "black"},       {{0, 5}, "white"},          {{0.55f, 5}, "black"},  {{5, 20}, "grey"},
        {{4.1f, 20}, "stone"},   {{10, 10}, "grass"},        {{20, 21.5f}, "brown"}, {{20, 22.5f}, "red"},
        {{-20, -18.5f}, "sand"}, {{-18.5f, -18.5f}, "blue"},
    };
    for (const auto& [point, color] : CASES) {
        EXPECT_EQ(ColorAt(plan, point), Models::NamedColor(color)) << point.x << ' ' << point.y;
    }
}

TEST_F(MapFormatTest, ABrokenFileIsBlamedByLine) {
    const std::pair<const char*, int> CASES[] = {
        {"  no_such_thing", 6},
        {"  crate at 1", 6},
        {"  crate sideways", 6},
        {"  rect 4 4", 6},
        {"  rect 4 4 no_such_colour", 6},
        {"  crate along 0 disc 4", 6},
        {"  crate grid 400 400 1 1", 6},
        {"  line 2 via 1 1 red", 6},
        {"  marker nowhere", 6},
        {"  movers People person on nothing", 6},
        {"  loop\nblock loop\n  loop", 7},
        {"  odd\nkinds\n  odd model crate landmark Moon", 8},
        {"include missing.kinds", 6},
        {"  crate,rock anew", 6},
        {"  pair|crate anew\nblock pair\n  crate", 6},
        {"  coin|crate anew", 6},
        // Places beyond any map, which a plan would never finish filling.
        {"  crate at 5000 0", 6},
        {"  crate row 2 0 -9000", 6},
        {"  line 2 via 0 0 0 1e9 red", 6},
        {"  rect 4 4 shift 0 4e3 red\n  rect 4 4 grow 1e12 red", 7},
        {"  crate jitter 1e12", 6},
    };
    for (const auto& [layout, line] : CASES) {
        try {
            PlanField(layout);
            // Reached only if planning raised no error at all.
            ADD_FAILURE() << layout;
        } catch (const AssetError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(fmt::format("test.map:{}:", line)))
                << error.what();
        }
    }
}

TEST_F(MapFormatTest, TheRulesTellSoundFromUnsound) {
    // Each pair differs by little, to pin down where a rule begins. Two crates offset by .8 on
    // both axes are about 1.13 apart: turned by 45 degrees they clear each other, unturned they
    // overlap. Things for bigger and normal maps never meet, but improved and normal ones do. Ten
    // flowers round a spawn are enough, nine are not.
    const struct {
        const char* rule;
        const char* sound;
        const char* unsound;
    } CASES[] = {
        {"overlap", "  crate turn 45 row 2 .8 .8", "  crate row 2 .8 .8"},
        {"overlap", "  tree_oak scale 2\n  mushroom at 2.6 0", "  tree_oak scale 2\n  mushroom at .3 0"},
        {"overlap", "  crate only bigger\n  crate only normal", "  crate only improved\n  crate only normal"},
        {"overlap", "  crate at -27 -30", "  crate at -30 -30"},
        {"rest", "  crate\n  crate stack", "  crate y 1"},
        {"reach", "  crate at 48 0", "  crate at 48 48"},
        {"size: crate", "  crate\nkinds\n  crate size 1", "  crate scale 3\nkinds\n  crate size 1"},
        {"spawn: spawn", "  flower ring 10 3 at -30 -30", "  flower ring 9 3 at -30 -30"},
        {"edge: the scenery", "  crate scenery at 60 0", "  crate scenery"},
        {"movers: a path", "  crate\n  path p disc 5\n  movers People person on p",
         "  crate at 0 5\n  path p disc 5\n  movers People person on p"},
    };
    for (const auto& [rule, sound, unsound] : CASES) {
        // Asks about the one rule only; a sound layout may still break others.
        EXPECT_FALSE(Breaks(PlanField(sound, "City"), rule)) << sound;
        EXPECT_TRUE(Breaks(PlanField(unsound, "City"), rule)) << unsound;
    }
    // The crate stands inside the square wall, but so deep in its corner that it counts as out of
    // reach.
    MapPlan cornered = PlanField("  crate at 49 49", "City");
    cornered.walls = {{Contour::Rectangle(Vec2(100))}};
    EXPECT_TRUE(Breaks(cornered, "reach"));
}

TEST_F(MapFormatTest, EveryMapKeepsTheRules) {
    for (const auto& map : MapCatalog::All()) {
        SCOPED_TRACE(map->id);
        const Outline file = Outline::Load(MapCatalog::FileOf(map->id));
        const std::vector<std::string> broken = BrokenRules(MapPlanner::PlanLayout(file));
        // A map marked as a draft may break rules; any other lists its broken ones in the failure.
        EXPECT_TRUE(broken.empty() || MapHeader::Read(file).draft)
            << fmt::format("{}", fmt::join(broken, "\n"));
        EXPECT_GT(MapCatalog::BuildDiorama(World::MainScene().Root(), map->id).ChildCount(), 8);
        // Searches for the name with its quotes, so that a longer text containing it does not
        // pass.
        EXPECT_NE(Assets::Read("text/maps.json").find('"' + map->mapName + '"'), std::string::npos);
        EXPECT_FALSE(map->bellyFallObjects.empty());
    }
}

TEST_F(MapFormatTest, TheListKeepsItsOrderAndEachMapHoldsSeveralTimesATypicalScore) {
    // A typical player's score on each map, which the bots are lifted towards.
    const std::pair<const char*, int> MAPS[] = {
        {"City", 450},   {"Jurassic", 430}, {"Pirates", 900},    {"Mall", 600},
        {"Scifi", 1000}, {"Western", 330},  {"Office", 1300},    {"Mars", 780},
        {"Farm", 2800},  {"Winter", 760},   {"Onboarding", 180}, {"Christmas", 519},
    };
    std::vector<std::string> listed;
    for (const auto& [id, typical] : MAPS) {
        listed.push_back(id);
    }
    const auto idsOf = [](const MapList& maps) {
        std::vector<std::string> ids;
        std::ranges::transform(maps, std::back_inserter(ids), &MapParameters::id);
        return ids;
    };
    EXPECT_EQ(idsOf(MapCatalog::All()), listed);
    // The last entry, Christmas, is in the catalog but must not be listed.
    listed.pop_back();
    EXPECT_EQ(idsOf(MapCatalog::Listed()), listed);
    for (const auto& map : MapCatalog::All()) {
        EXPECT_EQ(map->gameScene, map->id);
    }
    for (const auto& [id, typical] : MAPS) {
        const MapDemands& demands = *MapDemands::Of(id);
        // City, with a typical score of 450, needs at least 1125 points. Tutorials are exempt.
        EXPECT_TRUE(demands.isTutorial || demands.points >= 2.5f * typical) << id;
        // Compares every ordered pair: Farm at 2800 must hold more than Pirates, as 3 * 900 is
        // 2700, but is not compared with Scifi, where the bound is 3000. A map paired with itself
        // passes at once.
        for (const auto& [other, otherTypical] : MAPS) {
            // A score three times as high needs more to eat.
            EXPECT_TRUE(typical < 3 * otherTypical || demands.points > MapDemands::Of(other)->points)
                << id << " and " << other;
        }
    }
}

} // namespace
