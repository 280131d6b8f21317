/*
 * Runs movers on small maps written as text and watches them frame by frame. Load swaps the
 * fixture's map for one built from a layout, and Movers then finds the spline controllers beneath
 * it. The tests cover how many start, how the match clock replaces those switched off, how they
 * keep to their path, and how a walker passes between walking, falling and its next life.
 */
#include "engine/render/Camera.h"
#include "match/core/maps/MapBuilder.h"
#include "match/core/movers/MovableSplineAdapter.h"
#include "support/HoleFieldTest.h"
#include "support/MapText.h"

using namespace engine;
using namespace game;

namespace {

class MoversTest : public HoleFieldTest {
protected:
    // The old map is destroyed here, so pointers taken from Movers() before a Load must not be
    // used after it.
    void Load(const std::string& layout) {
        map->Destroy();
        RunFrames();
        map = BuildMap(World::MainScene().Root(), PlanField(layout)).Object();
        RunFrames(2);
    }

    std::vector<SplineController*> Movers() { return map->GetAllInChildren<SplineController>(); }
};

TEST_F(MoversTest, EachSetStartsByItsRule) {
    // Where least equals most the number is exact; the people may be anything from 31 to 60.
    const std::tuple<const char*, std::size_t, std::size_t> CASES[] = {
        {"movers Vehicles basic_car on loop each 2", 12, 12},
        {"movers Animals cow on loop", 1, 1},
        {"movers Animals cow on loop each 3", 3, 3},
        {"movers People person on loop each 5", 31, 60},
        {"roamer deer on loop", 1, 1},
    };
    for (const auto& [line, least, most] : CASES) {
        Load(std::string("  path loop disc 9 ring 6 25\n  ") + line);
        EXPECT_GE(Movers().size(), least) << line;
        EXPECT_LE(Movers().size(), most) << line;
        for (const SplineController* mover : Movers()) {
            EXPECT_LT(glm::length(mover->Object().Position()), 40) << line;
        }
    }
}

TEST_F(MoversTest, TheClockRefillsASetDuringAMatchUntilItsRespawnsAreSpent) {
    Load("  path loop disc 9\n  movers Animals cow on loop extra 2 respawns 3 every .1");
    RunSeconds(0.5);
    EXPECT_EQ(Movers().size(), 1u);
    match->Begin();
    // One cow starts, and Begin brings the set to three with two of its three respawns. Once those
    // are switched off the last respawn gives one, and then none is left.
    for (const std::size_t expected : {3, 1, 0}) {
        RunSeconds(0.5);
        EXPECT_EQ(Movers().size(), expected);
        std::ranges::for_each(Movers(), [](SplineController* mover) { mover->Object().SetActive(false); });
    }
}

TEST_F(MoversTest, NewcomersAppearOutOfView) {
    Load("  path spot disc 1 at 0 30 mirror z\n  movers Animals cow on spot extra 8 respawns 8 every .05");
    World::Create("Camera").Add<Camera>().Object().SetPosition(UP);
    // The first cow is switched off so that the eight counted below are all newcomers. The camera
    // looks along +z, so of the two mirrored spots only the one at negative z is out of view.
    Movers().at(0)->Object().SetActive(false);
    match->Begin();
    RunSeconds(1);
    ASSERT_EQ(Movers().size(), 8u);
    for (const SplineController* mover : Movers()) {
        EXPECT_LT(mover->Object().Position().z, 0);
    }
}

TEST_F(MoversTest, VehiclesKeepRightAndApartOnATurnedMap) {
    Load("  path loop disc 20 at 10 0\n  movers Vehicles basic_car on loop each 4 lane 2 speed 3 9");
    map->Get<Map>()->Rotate(90);
    RunSeconds(12);
    for (const SplineController* car : Movers()) {
        // Turning the map by 90 degrees takes the loop's centre from (10, 0, 0) to (0, 0, -10).
        // Lane 2 on a radius of 20 leaves 18, and a car keeping right here has its right side
        // towards the centre.
        const Vec3 outward = car->Object().Position() - Vec3(0, 0, -10);
        EXPECT_NEAR(glm::length(outward), 18, 0.2f);
        EXPECT_LT(glm::dot(car->Object().Right(), Normalized(outward)), -0.98f);
        for (const SplineController* other : Movers()) {
            EXPECT_TRUE(other == car ||
                        glm::distance(other->Object().Position(), car->Object().Position()) > 4);
        }
    }
}

TEST_F(MoversTest, AWalkerTurnsBackAtTheEndAndSwingsItsLegsOnlyWhenSeen) {
    Load("  path walk via 0 0 0 4\n  movers Animals person on walk speed 4");
    SplineController& walker = *Movers().at(0);
    const bool wasForward = walker.forward;
    // The path is 4 long, so a second at speed 4 takes the walker past one end just once, wherever
    // it began.
    RunSeconds(1);
    EXPECT_NE(walker.forward, wasForward);
    // No camera exists yet, and the legs are looked for again once one does.
    EXPECT_FALSE(walker.Object().FindChild("leg"));

    World::Create("Camera").Add<Camera>().Object().SetPosition({0, 1, -15});
    RunFrames(5);
    const float swing = walker.Object().FindChild("leg")->LocalRotation().x;
    EXPECT_NE(swing, 0);
    EXPECT_FLOAT_EQ(walker.Object().FindChild("leg2")->LocalRotation().x, -swing);
}

TEST_F(MoversTest, AWalkerFlailsInAHoleAndWalksOnAfterANearMissOrInItsNextLife) {
    Load("  path walk disc 6\n  movers Animals person on walk extra 1 respawns 9 every .1");
    // These references are kept through the capture below, because the same object is expected to
    // come back from the pool.
    SplineController& walker = *Movers().at(0);
    SceneObject& object = walker.Object();
    const auto expectWalking = [&](bool walks) {
        EXPECT_EQ(static_cast<bool>(walker.spline), walks);
        EXPECT_EQ(object.Get<RigidBody>()->IsKinematic(), walks);
        EXPECT_EQ(object.Get<LimbAnimator>()->CurrentGait(), walks ? Gait::Walk : Gait::Flail);
    };
    Hole& hole = AddHole(0, 2, object.Position());
    RunFrames(4);
    expectWalking(false);
    // The hole leaves after a few frames, before the walker is captured, so this is the near miss.
    hole.Object().SetPosition({40, 0, 0});
    RunFrames(6);
    expectWalking(true);

    RunSeconds(0.5);
    hole.Object().SetPosition(object.Position());
    RunSeconds(4.5);
    EXPECT_EQ(match->captures, std::vector{0});
    ASSERT_FALSE(object.IsActive());

    hole.Object().SetPosition({40, 0, 0});
    match->Begin();
    // The set may bring back another walker first, so each round clears those present until this
    // object is the one drawn.
    for (int round = 0; round < 8 && !object.IsActive(); ++round) {
        std::ranges::for_each(Movers(), [](SplineController* mover) { mover->Object().SetActive(false); });
        RunSeconds(0.2);
    }
    RunSeconds(0.3);
    expectWalking(true);
    // Back on the path of radius 6 and upright, with nothing left of the tumble that ended its
    // last life.
    EXPECT_NEAR(glm::length(object.Position()), 6, 0.6f);
    EXPECT_GT(object.Up().y, 0.99f);
}

} // namespace
