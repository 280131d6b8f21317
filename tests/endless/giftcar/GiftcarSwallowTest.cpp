/*
 * Drives the gift car into two kinds of hole with physics running, and checks that it is taken off
 * the field and paid for once. The shared fixture template holds the steering and the checks, and
 * each derived fixture lays its own hole and then calls AddCar. A swallow test runs DriveIntoHole
 * first, which waits for the manager to start the car, and then ExpectSwallowedOnce. The last
 * tests place the car by hand instead, to look at the pull of the rim and at a push against a
 * loose object.
 */
#include "endless/core/EndlessScene.h"
#include "endless/core/GameManager.h"
#include "endless/giftcar/ArcadeVehicle.h"
#include "endless/giftcar/Giftcar.h"
#include "endless/giftcar/GiftcarManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FloorGap.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/SceneObject.h"
#include "match/core/MatchLayers.h"
#include "support/EngineTest.h"
#include "support/HoleFieldTest.h"
#include "support/PhysicsStepper.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {
namespace {

using namespace engine;

/// The gift car, sent straight at a hole at the middle of the field, in a level of 500 stars.
template <class Base>
class SwallowTest : public Base {
protected:
    // Must run before a test touches game or manager, because both are empty until then. The
    // derived constructors call it last, when their hole is already in the scene.
    void AddCar() {
        SceneObject& root = World::MainScene().Root();
        game = &root.AddChild<GameManager>("GameManager");
        game->PointsToCompleteLevel = 500;
        EndlessPlaces places{root, root.CreateChild("World"), theme::AddCanvas(root, "endless").Object()};
        AddGiftcar(places);
        manager = GiftcarManager::Instance();
        // A bar of 0.5 and a hole scale of 1 meet the manager's conditions for a start, so the
        // cooldown alone holds the car back. The scale is a fixed answer and does not follow the
        // size of the hole in the scene.
        manager->barValue = [] { return 0.5f; };
        manager->holeScale = [] { return 1.0f; };
        manager->settings.arriveDistance = 0;
    }

    /// Until the car is gone from the field, or five seconds; whether it was ever in the hole.
    bool DriveIntoHole() {
        // The manager starts the car by itself once the cooldown is over; the extra half second is
        // margin.
        this->RunSeconds(manager->settings.cooldownAfterPickup + 0.5);
        EXPECT_TRUE(manager->isActive);
        Giftcar& car = *manager->giftcar;
        car.carController->Place({0, 0, -10}, NO_ROTATION);
        manager->target->SetPosition({0, 0, 0});
        bool entered = false;
        // The result is latched frame by frame, since the car is already put away when the loop
        // ends and its state then need not tell that it was in the hole.
        for (int frame = 0; frame < 300 && car.Object().IsActive(); ++frame) {
            this->RunFrames(1);
            entered = entered || car.IsInHole();
        }
        return entered;
    }

    // The reward is a fifth of the level's requirement: 500 / 5 = 100, counted from a level that
    // starts with no points. The second look, two seconds later, would catch a payment made again
    // by a later trigger.
    void ExpectSwallowedOnce() {
        const SceneObject& car = manager->giftcar->Object();
        EXPECT_FALSE(car.IsActive()) << "swallowed and parked, at " << car.Position().y;
        EXPECT_EQ(game->LevelPoints, 100);
        this->RunSeconds(2);
        EXPECT_EQ(game->LevelPoints, 100);
    }

    Ref<GameManager> game;
    Ref<GiftcarManager> manager;
};

/// A hole of no particular make: a gap in the ground and three triggers known by their tags.
class GiftcarSwallowTest : public SwallowTest<EngineTest> {
protected:
    GiftcarSwallowTest() {
        MatchLayers::Install();
        SceneObject& root = World::MainScene().Root();
        root.Add<PhysicsStepper>();
        SceneObject& ground = root.CreateChild("Ground");
        ground.SetLayer(MatchLayers::Ground());
        ground.Add<Collider>(ColliderShape::Box({60, 1, 60}, {0, -0.5f, 0}));
        SceneObject& hole = root.CreateChild("Hole");
        SceneObject& gap = hole.CreateChild("Gap");
        gap.SetLayer(MatchLayers::AlternateHole(0));
        gap.SetLocalScale(Vec3(4.5f, 1, 4.5f));
        gap.Add<FloorGap>();
        // The three triggers lie one below the other, with the lower two centred at y -4 and -7. A
        // falling car so meets the paying PIPE_BOTTOM before PIPE_DESTROY, which alone would reset
        // it unpaid.
        AddTrigger(hole, Giftcar::HOLE_TRIGGER, ColliderShape::Prism(2.2f, 1.5f));
        AddTrigger(hole, Giftcar::PIPE_BOTTOM, ColliderShape::Box({4, 1, 4}, {0, -4, 0}));
        AddTrigger(hole, Giftcar::PIPE_DESTROY, ColliderShape::Box({4, 1, 4}, {0, -7, 0}));
        AddCar();
    }

    static void AddTrigger(SceneObject& hole, std::string_view tag, ColliderShape shape) {
        SceneObject& trigger = hole.CreateChild(std::string(tag));
        trigger.SetTag(std::string(tag));
        trigger.SetLayer(MatchLayers::Hole(0));
        trigger.Add<Trigger>(std::move(shape));
    }
};

/// The match's hole on the player's set of layers, as the endless field makes it, as small as a hole that a
/// car may start for (0.7 of a diameter of 4).
class GiftcarMatchHoleTest : public SwallowTest<HoleFieldTest> {
protected:
    GiftcarMatchHoleTest() {
        match->Begin();
        AddHole(0, 1, Vec3(0), MatchLayers::PLAYER_SET).SetSize(2.8f);
        AddCar();
    }
};

TEST_F(GiftcarSwallowTest, ACarDrivenOverATaggedHoleFallsThroughItsTriggersAndPaysOnce) {
    EXPECT_TRUE(DriveIntoHole());
    ExpectSwallowedOnce();
}

TEST_F(GiftcarMatchHoleTest, ACarDrivenOverTheMatchHoleFallsThroughItAndPaysOnce) {
    EXPECT_TRUE(DriveIntoHole());
    ExpectSwallowedOnce();
    EXPECT_TRUE(match->captures.empty()) << "the car is the gift car's, not the match's";
}

} // namespace
} // namespace game::endless

namespace game::endless {
namespace {

TEST_F(GiftcarMatchHoleTest, ACarStandingStillHalfOverTheOpeningIsDrawnIn) {
    RunSeconds(manager->settings.cooldownAfterPickup + 0.5);
    Giftcar& car = *manager->giftcar;
    car.carController->SetEnabled(false);
    car.carController->Place({0, 0, -2.6f}, NO_ROTATION);
    RunSeconds(3);
    ExpectSwallowedOnce();
}

// The lane at x -8 passes well clear of the hole at the origin, so the car runs from z -10 towards
// z 20 and meets the crate at z 0 on its way.
TEST_F(GiftcarMatchHoleTest, TheCarShovesAsideWhatLiesInItsWayWithoutThrowingIt) {
    RunSeconds(manager->settings.cooldownAfterPickup + 0.5);
    Giftcar& car = *manager->giftcar;
    car.carController->Place({-8, 0, -10}, NO_ROTATION);
    manager->target->SetPosition({-8, 0, 20});
    FallingObject& crate = AddThing("test_crate", {-8, 0, 0});
    RunSeconds(3);
    const Vec3 at = crate.Object().Position();
    // Adding 8 to x measures the shift from the crate's starting place. More than 0.5 and less
    // than 12 units along the ground counts as a shove, and the height limit below rules out a
    // toss into the air.
    EXPECT_GT(glm::length(Vec2(at.x + 8, at.z)), 0.5f) << "pushed";
    EXPECT_LT(glm::length(Vec2(at.x + 8, at.z)), 12) << "not thrown";
    EXPECT_LT(at.y, 2);
}

} // namespace
} // namespace game::endless
