/*
 * Builds maps from short texts into a live scene and checks what stands there: bodies at rest,
 * walls, markers, pickups, light, weather and the drawn ground. Most tests set feature flags or
 * configuration first and then call Load, because those choices are made while a plan is built
 * into a map, so one plan can be loaded again under other settings. The map and config members are
 * shared with the fixture, and results are read by object name, by tag or by casting a ray at the
 * wall.
 */
#include "engine/core/Vectors.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/components/GameMainCamera.h"
#include "foundation/components/GameMainLight.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/services/ServiceLocator.h"
#include "match/core/MatchLayers.h"
#include "match/core/maps/MapBuilder.h"
#include "support/HoleFieldTest.h"
#include "support/MapText.h"

#include <chrono>
#include <set>
#include <thread>

using namespace engine;
using namespace game;

namespace {

class MapSceneTest : public HoleFieldTest {
protected:
    /// Replaces the map.
    Map& Load(const MapPlan& plan) {
        // What a test took from the former map, such as references or renderers, must not be used
        // after this. Frames run before and after building, so the caller gets a map that has
        // already been through one.
        map->Destroy();
        RunFrames();
        map = BuildMap(World::MainScene().Root(), plan).Object();
        RunFrames();
        return *map->Get<Map>();
    }

    // Local x of each falling object with this name. The layouts place their things along x, so
    // these values tell which of them were built.
    std::vector<float> PlacesOf(std::string_view model) {
        std::vector<float> places;
        for (const FallingObject* thing : map->GetAllInChildren<FallingObject>()) {
            if (thing->Object().Name() == model) {
                places.push_back(thing->Object().LocalPosition().x);
            }
        }
        return places;
    }

    static float WallAhead(Vec3 direction) {
        // The mask limits the ray to the invisible wall, so things standing in its way do not
        // count. With no wall within 500 the result is 0, which fails any comparison with an
        // expected distance.
        const auto hits = Physics::CastRay(Vec3(0), direction, 500, MatchLayers::InvisibleWall().Mask());
        return hits.empty() ? 0 : hits.front().distance;
    }
};

TEST_F(MapSceneTest, TurnsAsOneAndLeavesEverythingAtRest) {
    FeatureManager::Config().CurrencyV2.Override(true);
    Map& field = Load(PlanField(
        "  crate row 3 2 0\n  crate stack\n  coin row 9 2 0 at 0 9\n  spawn Other row 2 9 0 at 0 20\n"
        "  marker keys at 10 -10\n  marker events row 6 4 0 at 0 -20"));
    field.Rotate(90);
    // The angle is set, not added: 90 and then 270 leaves the map at 270, not back at 0. The
    // marker at 10 -10 therefore ends at 10 10, and the second spawn point goes from 9 20 to -20
    // 9.
    field.Rotate(270);
    RunSeconds(0.3);
    // Turning moves the crates, stacked one included, together with the ground, and must not leave
    // them awake.
    EXPECT_EQ(Physics::AwakeBodyCount(), 0);
    EXPECT_LT(glm::distance(field.Markers(MarkerSet::Keys).Child(0).Position(), Vec3(10, 0, 10)), 1e-3f);
    EXPECT_LT(glm::distance(field.GetSpawnPoints(7).at(1)->Position(), Vec3(-20, 0, 9)), 1e-3f);
    EXPECT_EQ(World::FindByTag(EVENT_POSITIONS_TAG)->GetAllInChildren<EventPosition>().size(), 6u);
    EXPECT_TRUE(World::FindByTag(EVENT_ITEMS_TAG)->Child(4).Get<FallingObject>()->HasObjectTag("event_item"));
}

TEST_F(MapSceneTest, TheConfigurationChoosesTheLayout) {
    MapPlan plan =
        PlanField("  crate only normal at 1 0\n  crate only bigger at 2 0\n  crate only improved at 4 0\n"
                  "  wall poly -80 -80 80 -80 80 80 -80 80 only bigger");
    // Limits the field's own wall to the normal layout, so that on the bigger one the ray meets
    // the wall at 80 and not this one at 50.
    plan.walls.front().variant = MapVariant::Normal;
    Load(plan);
    EXPECT_EQ(PlacesOf("crate"), std::vector{1.0f});
    EXPECT_NEAR(WallAhead(RIGHT), 50, 0.01f);

    config->biggerMapsConfig.BiggerMaps = {"Farm", "City"};
    config->improvedSpawnsConfig.IsEnabled = true;
    // The same plan again: it carries all variants, and the configuration picks among them at
    // building time. Bigger replaces normal, while improved comes on top, hence crates at 2 and 4.
    Load(plan);
    EXPECT_EQ(PlacesOf("crate"), (std::vector{2.0f, 4.0f}));
    EXPECT_NEAR(WallAhead(-FORWARD), 80, 0.01f);
}

TEST_F(MapSceneTest, ASpotDrawnAnewBecomesOneOfItsKindsWhereItStands) {
    Load(PlanField("  crate|rock anew turn 90 row 16 3 0 at -20 10"));
    std::set<std::string> kinds;
    int index = 0;
    for (const SceneObject* spot : map->FindChild("Things")->Children()) {
        // Other children of Things are passed over; a spot drawn anew is a "Choice" with the thing
        // it became as its single child.
        if (spot->Name() != "Choice") {
            continue;
        }
        ASSERT_EQ(spot->ChildCount(), 1);
        const SceneObject& made = spot->Child(0);
        kinds.insert(made.Name());
        EXPECT_TRUE(made.Get<FallingObject>());
        // Spots are 3 apart, so the third is expected at x = -14. The index moves on here, once
        // per spot, and is checked against 16 at the end.
        EXPECT_LT(glm::distance(made.Position(), Vec3(-20 + 3 * index++, 0, 10)), 0.05f);
        EXPECT_LT(glm::distance(made.Forward(), RIGHT), 0.05f);
    }
    EXPECT_EQ(index, 16);
    // Both kinds must turn up. With even odds, 16 spots would all be alike about once in 32,768
    // draws.
    EXPECT_EQ(kinds, (std::set<std::string>{"crate", "rock"}));
}

TEST_F(MapSceneTest, TheOfficeFixSteadiesOnlyWalls) {
    // The model has to exist before the plan that names it is made.
    Models::Define("model test_WALL\n  box 4 2 .2 white\n", "walls.models");
    MapPlan plan = PlanField("  test_WALL\n  crate at 9 0");
    plan.officeFix = true;
    for (const bool fixed : {false, true}) {
        FeatureManager::Config().FixOfficeMap.Override(fixed);
        Load(plan);
        // With the fix on, a wall may turn only about the upright axis and so cannot topple; the
        // crate keeps its full freedom either way.
        EXPECT_EQ(map->FindChild("Things/test_WALL")->Get<RigidBody>()->Def().turnFreedom,
                  fixed ? UP : Vec3(1));
        EXPECT_EQ(map->FindChild("Things/crate")->Get<RigidBody>()->Def().turnFreedom, Vec3(1));
        // The boundary doubles its scale, yet the distance to its inner face, measured next, must
        // stay 50.
        EXPECT_EQ(map->FindChild("Things/Boundary")->LocalScale().x, fixed ? 2 : 1);
        EXPECT_NEAR(WallAhead(RIGHT), 50, 0.01f);
    }
}

TEST_F(MapSceneTest, OffersAShareOfItsPickupsOnceTheyAreUnlocked) {
    const MapPlan plan = PlanField("  coin row 10 2 0\n  gem row 10 2 0 at 0 5");
    // Of ten coins, a share of 0.45 offers 4, rounded down; 1.5 offers no more than all ten, and
    // -1 none. Gems appear only in the case with version 1 and the currency on.
    const struct {
        bool currency;
        float share;
        int version;
        int games;
        std::size_t coins;
        std::size_t gems;
    } CASES[] = {{false, 0.45f, 1, 4, 0, 0},
                 {true, 0.45f, 1, 5, 4, 3},
                 {true, 1.5f, 2, 5, 10, 0},
                 {true, -1, 0, 5, 0, 0}};
    for (const auto& [currency, share, version, games, coins, gems] : CASES) {
        FeatureManager::Config().CurrencyV2.Override(currency);
        config->currencyV2Config.activeCoinsPercentage = share;
        config->rebornMissionsConfig.Version = version;
        // The count can only be raised here, so the cases must be listed with games never falling.
        while (ServiceLocator::GetGameCount() < games) {
            ServiceLocator::IncreaseGameCount();
        }
        Load(plan);
        EXPECT_EQ(std::pair(PlacesOf("coin").size(), PlacesOf("gem").size()), std::pair(coins, gems))
            << share;
    }
    // The last case left the currency on and the game count at 5, so half of the coins are
    // offered.
    config->currencyV2Config.activeCoinsPercentage = 0.5f;
    Load(plan);
    const std::vector<float> first = PlacesOf("coin");
    Load(plan);
    // Five coins out of ten can be picked in 252 ways; each build must draw its own instead of
    // repeating the first.
    EXPECT_NE(PlacesOf("coin"), first);
}

TEST_F(MapSceneTest, TheWallKeepsAFlungThingInReach) {
    Load(PlanField("  crate at 44 0"));
    RigidBody& crate = *map->GetInChildren<RigidBody>();
    // Unhindered, 30 a second for two seconds would carry the crate far past the wall at 50.
    crate.SetVelocity({30, 10, 0});
    RunSeconds(2);
    EXPECT_GT(crate.Object().Position().x, 45);
    EXPECT_LT(crate.Object().Position().x, 50);
}

TEST_F(MapSceneTest, WhatFallsOutOfTheWorldIsDisposedOf) {
    Load(PlanField("  crate"));
    const Ref<RigidBody> crate = map->GetInChildren<RigidBody>();
    crate->Teleport({0, -230, 0});
    // A thing built of parts touches the catch with a part, which knows nothing of its behaviour.
    SceneObject& assembled = map->CreateChild("assembled");
    assembled.SetPosition({20, -230, 0});
    const Ref<RigidBody> body = assembled.Add<RigidBody>(RigidBodyDef{.mass = 1});
    assembled.CreateChild("part").Add<Collider>(ColliderShape::Box(Vec3(1)));
    assembled.Add<FallingObject>(FallingObjectData{});
    RunSeconds(1.5);
    EXPECT_FALSE(crate);
    EXPECT_FALSE(body);
    // Each disposal is recorded once, with -1 in place of a player, so no hole is credited.
    EXPECT_EQ(match->captures, (std::vector{-1, -1}));
}

} // namespace

TEST_F(MapSceneTest, TheMapsSunLightsTheMatchAndItsWeatherRidesTheCamera) {
    SceneObject& eye = World::Create("Eye");
    SceneObject& socket = eye.CreateChild("ParticleSocket");
    eye.Add<GameMainCamera>(socket);
    // Moved away from the origin so that the check below can tell weather placed at the socket
    // from weather placed at the map's centre.
    socket.SetPosition({40, 0, 40});
    Load(PlanField("  crate at 9 0\nair\n  sun #808080 .5\n  weather snow"));
    // The colour is scaled by the strength: #80 is 128 of 255, and half of that is about 0.25.
    EXPECT_EQ(GameMainLight::Instance->Light().sun,
              Color(0.5f * 128 / 255, 0.5f * 128 / 255, 0.5f * 128 / 255));
    ASSERT_EQ(socket.ChildCount(), 1);
    EXPECT_EQ(socket.Child(0).Name(), "Weather");
    EXPECT_EQ(socket.Child(0).Position(), Vec3(40, 0, 40));

    // A map that names no sun leaves the match its usual one.
    Load(PlanField("  crate at 9 0"));
    // Also proves that the former map's sun does not linger after the change.
    EXPECT_EQ(GameMainLight::Instance->Light().sun, Atmosphere().sun);
}

// The first frames draw the ground as its patches lie; the cut one takes over once its thread is done, and
// covers less, for its pieces no longer lie on one another.
TEST_F(MapSceneTest, TheGroundIsDrawnAtOnceAndCutWithoutAWait) {
    // Does without Load, which would run frames after building and might let the cut ground take
    // over before the layered one is read.
    map->Destroy();
    RunFrames();
    // Read before any frame: on a busy machine the cut can be done by the first one.
    map = BuildMap(World::MainScene().Root(),
                   PlanField("  road 7 via -40 0 40 0 #7d86a3 #e9e4dc #ffffff #ffffff\n"
                             "  road 7 via 0 -40 0 40 #7d86a3 #e9e4dc #ffffff #ffffff"))
              .Object();
    const auto& ground = *map->FindChild("Ground")->Get<ModelRenderer>();
    const Model* layered = &ground.GetModel();
    // Sums the triangles' areas, each half the length of the cross product of two sides. Surfaces
    // that lie on one another count each time, which is what sets the two meshes apart.
    const auto area = [](const Mesh& mesh) {
        float sum = 0;
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vec3 a = mesh.vertices[mesh.indices[i]].position;
            sum += glm::length(glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a,
                                          mesh.vertices[mesh.indices[i + 2]].position - a)) /
                   2;
        }
        return sum;
    };
    // Measured before the loop, while the renderer still holds the layered model; afterwards its
    // pointer serves for comparison only.
    const float layeredArea = area(layered->GetMesh());
    // How fast the cut is belongs to the benchmark; the bound only keeps a broken cut from hanging the test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    // Sleeping gives the cutting thread real time, and the frames let the renderer take up the
    // result. A change of model address is the sign that it has.
    while (&ground.GetModel() == layered && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        RunFrames();
    }
    ASSERT_NE(&ground.GetModel(), layered) << "the cut ground never took over";
    // Kerbs, pavements and marks repeat each road's outline grown outwards; the asphalt alone is 1,071 m².
    const float cutArea = area(ground.GetModel().GetMesh());
    EXPECT_LT(cutArea, layeredArea * 0.6f);
    // Two roads of 7 by 80, less the 7 by 7 crossing they share, which a proper cut covers once:
    // 1120 - 49. The lower bound catches a cut that loses ground, the upper one a cut that leaves
    // layers.
    EXPECT_GT(cutArea, 2 * 7 * 80 - 7 * 7);
}
