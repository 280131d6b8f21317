/*
 * Tests the belly of the home screen from its fill level to the models dropping into it. The fill
 * comes from games and score or from a stored level, the last map played supplies the models, and
 * the fill decides how many of them are used. The final test runs the fall itself with physics and
 * then clears it away. The fixture supplies two maps with different models, so a mix-up between
 * them would show.
 */
#include "liveops/belly/HoleBelly.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/profile/PlayerData.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "liveops/belly/BellyFallItem.h"
#include "liveops/belly/CameraRig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::World;

/// Two home maps, each with its own belly models, and the belly's chamber under a hole at the origin.
class HoleBellyTest : public EngineTest {
protected:
    HoleBellyTest() {
        MapList maps;
        for (const auto& [id, models] :
             {std::pair{"City",
                        std::vector<std::string>{"city_taxi", "city_bus", "tree_round", "city_hydrant"}},
              std::pair{"Farm", std::vector<std::string>{"farm_pig", "farm_hen"}}}) {
            maps.push_back(std::make_shared<MapParameters>(
                MapParameters{.id = id, .gameScene = id, .bellyFallObjects = models}));
        }
        auto& manager = World::Create("maps").Add<MapManager>(MapParametersConfig(maps, maps));
        std::vector<MapReference> references;
        for (const auto& map : maps) {
            references.push_back({map, {}});
        }
        manager.SetMaps(std::move(references));
        // City is the current map and the first of the list, which is where an unknown last map
        // leads.
        manager.SetCurrentMap(maps.front());
        // Its start would load the home.
        loader.Object().SetActive(false);
    }

    ABTestLoader& loader = World::Create("loader").Add<ABTestLoader>();
    // Created before the constructor's body, so the belly exists earlier than the map manager; no
    // frame runs until both are there.
    HoleBelly& belly = World::Create("belly").Add<HoleBelly>();
};

TEST_F(HoleBellyTest, TheFillLevelFollowsGamesAndScoreOrTheStoredLevel) {
    struct Case {
        bool newRequirements;
        int games;
        int score;
        float level;
    };
    // Stored for all the rows, but the last one alone, with the new requirements off, may read it.
    engine::Preferences::SetFloat(CameraRig::FILL_LEVEL_KEY, 0.4f);
    // Nine games or a score of 3040 make a full part; games weigh 0.65 and score 0.35. Three games
    // and 1520 are a third and a half, so 0.65 / 3 + 0.35 / 2, about 0.39. Double the needed
    // amounts still stops at 1.
    for (const Case& c : {Case{true, 9, 0, 0.65f},
                          {true, 0, 3040, 0.35f},
                          {true, 18, 6080, 1},
                          {true, 3, 1520, 1.0f / 3 + (0.5f - 1.0f / 3) * 0.35f},
                          {false, 9, 3040, 0.4f}}) {
        FeatureManager::Config().HoleBellyNewRequirements.Override(c.newRequirements);
        AnalyticsStorageHelper::SetGameCount(c.games);
        PlayerData::Instance().scoreInBelly = c.score;
        EXPECT_FLOAT_EQ(CameraRig::BellyFillLevel(), c.level) << c.games << " games, " << c.score;
    }
}

TEST_F(HoleBellyTest, TheLastMapPlayedGivesTheTemplatesAndTheFillHowManyFall) {
    PlayerData::Instance().lastMap = "Farm";
    EXPECT_EQ(belly.GetLevelTemplates(), (std::vector<std::string>{"farm_pig", "farm_hen"}));
    PlayerData::Instance().lastMap = "Atlantis";
    EXPECT_EQ(belly.GetLevelTemplates().front(), "city_taxi") << "an unknown map falls back to the first";

    // Of the six templates in use, whatever the length of the map's own list.
    belly.currentLevelTemplates = {"farm_pig",  "farm_hen",   "city_bus",
                                   "city_taxi", "tree_round", "farm_barn"};
    // The fill times six, rounded up: 0.51 gives 3.06 and so 4, and 0.9 gives 5.4 and so 6.
    // Exactly one sixth must remain 1, not slip to 2 through rounding.
    for (const auto& [fill, used] :
         {std::pair{0.0f, 0}, {0.1f, 1}, {1.0f / 6, 1}, {0.5f, 3}, {0.51f, 4}, {0.9f, 6}, {1.0f, 6}}) {
        EXPECT_EQ(belly.GetFillTemplatesIndex(fill), used) << fill;
    }
}

TEST_F(HoleBellyTest, TheFileGivesEachModelItsFallAndTheRestTheDefault) {
    EXPECT_EQ(BellyFallItem::MaxTemplates(), 6);
    const BellyFall bus = BellyFallItem::SettingsFor("city_bus");
    EXPECT_TRUE(bus.Middle);
    // Strictly below the limit, whereas the default for an unknown model may reach it.
    EXPECT_LT(bus.Count, BellyFallItem::MAX_COPIES);
    const BellyFall other = BellyFallItem::SettingsFor("no_such_model");
    EXPECT_FALSE(other.Middle);
    EXPECT_LE(other.Count, BellyFallItem::MAX_COPIES);
}

TEST_F(HoleBellyTest, CopiesFallOntoTheFloorThenFreezeAndGoWhenAsked) {
    AnalyticsStorageHelper::SetGameCount(9);
    PlayerData::Instance().lastMap = "City";
    belly.ShowChamber(true);
    belly.Initialize();
    // Long enough for the copies to land and come to rest; the checks below would fail on one
    // still falling.
    RunSeconds(4);
    // Without any copy the loops below would pass with nothing checked.
    ASSERT_GT(belly.CopiesFallen(), 0);
    int copies = 0;
    for (const auto& point : belly.spawnPoints) {
        // Copies hang under the spawn points, and the loop counts them along the way to compare
        // with the belly's own number.
        for (int i = 0; i < point->ChildCount(); ++i, ++copies) {
            const engine::SceneObject& copy = point->Child(i);
            // The floor lies FLOOR_DEPTH below the origin. Half a unit of sinking is allowed, and
            // the next check wants the copy in the lower half of the chamber.
            EXPECT_GT(copy.Position().y, -HoleBelly::FLOOR_DEPTH - 0.5f)
                << copy.Name() << " stays above the floor";
            EXPECT_LT(copy.Position().y, -HoleBelly::FLOOR_DEPTH / 2) << copy.Name() << " has come down";
            // A kinematic body is no longer moved by forces or gravity, so the pile stays as it
            // landed.
            EXPECT_TRUE(copy.Get<engine::RigidBody>()->IsKinematic()) << copy.Name();
        }
    }
    EXPECT_EQ(copies, belly.CopiesFallen());

    // Spawning stops first; otherwise new copies could drop in during the frames that follow the
    // clearing.
    belly.StopSpawning();
    belly.DestroyFallingObjects();
    RunFrames(2);
    EXPECT_EQ(belly.CopiesFallen(), 0);
    for (const auto& point : belly.spawnPoints) {
        EXPECT_EQ(point->ChildCount(), 0);
    }
}

} // namespace
} // namespace game
