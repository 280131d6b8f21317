/*
 * Takes the gift car through its life without any hole in the scene: the tests hand it trigger
 * tags directly, in the order a fall would give them. The manager starts the car when its cooldown
 * is over and the bar and hole scale allow it. The car's stay ends by a paid swallow, by an unpaid
 * reset in the pipe or by driving to the exit, and the manager then waits again. The same car
 * object is switched off and reused throughout.
 */
#include "endless/giftcar/Giftcar.h"
#include "endless/core/EndlessScene.h"
#include "endless/core/GameManager.h"
#include "endless/giftcar/ArcadeVehicle.h"
#include "endless/giftcar/GiftcarManager.h"
#include "endless/giftcar/SkidMarks.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {
namespace {

using namespace engine;

/// The gift car on an empty field, with a level of 1000 stars, a bar and a hole size that the test sets, and
/// short times: the first car may come after 3 s, roams for 5 s, and the next one after a departure waits 2
/// s.
class GiftcarTest : public EngineTest {
protected:
    GiftcarTest() {
        SceneObject& root = World::MainScene().Root();
        SceneObject& world = root.CreateChild("World");
        EndlessPlaces places{root, world, theme::AddCanvas(root, "endless").Object()};
        game = &root.AddChild<GameManager>("GameManager");
        game->PointsToCompleteLevel = 1000;
        AddGiftcar(places);
        manager = GiftcarManager::Instance();
        manager->settings.cooldownAfterPickup = 3;
        manager->settings.cooldownAfterExit = 2;
        manager->settings.screenTime = 5;
        // The functions read the fixture's members at each call, so a test changes the conditions
        // by assigning bar or scale, even while the manager is waiting.
        manager->barValue = [this] { return bar; };
        manager->holeScale = [this] { return scale; };
        car = manager->giftcar.Get();
    }

    /// Past the first cooldown, with the conditions met.
    void StartCar() {
        // The default bar of 0.5 and scale of 1 allow the start, so 3.1 s is the cooldown of 3 s
        // and a little margin. A failed ASSERT leaves only this helper, and the calling test goes
        // on.
        RunSeconds(3.1);
        ASSERT_TRUE(manager->isActive);
    }

    // The order matters: the car has to be in the hole before the bottom of the pipe counts as a
    // swallow. The payment is due at the second call.
    void Swallow() {
        car->OnTriggerEnter(Giftcar::HOLE_TRIGGER);
        car->OnTriggerEnter(Giftcar::PIPE_BOTTOM);
    }

    float bar = 0.5f;
    float scale = 1;
    Ref<GameManager> game;
    Ref<GiftcarManager> manager;
    Ref<Giftcar> car;
};

TEST_F(GiftcarTest, ACarStartsOnlyWithTheBarBetweenAQuarterAndThreeQuartersAndAHoleOfAtLeastSevenTenths) {
    struct Case {
        float bar;
        float scale;
        bool starts;
    };
    // The limits themselves are allowed: 0.25, 0.75 and a scale of 0.7 start the car, while 0.2,
    // 0.8 and 0.69 do not. Each case begins with a reset, so that a car started by the case before
    // is not taken for its own.
    for (const Case& c : {Case{0.2f, 1, false}, Case{0.25f, 1, true}, Case{0.75f, 1, true},
                          Case{0.8f, 1, false}, Case{0.5f, 0.69f, false}, Case{0.5f, 0.7f, true}}) {
        SCOPED_TRACE(testing::Message() << "bar " << c.bar << ", scale " << c.scale);
        manager->Reset(true);
        bar = c.bar;
        scale = c.scale;
        RunSeconds(3.1);
        EXPECT_EQ(manager->isActive, c.starts);
        EXPECT_EQ(car->Object().IsActive(), c.starts);
    }
}

// Ten seconds is far past the cooldown of 3 s, so only the bar holds the car. The manager keeps
// checking instead of starting a new cooldown, which is why two frames are enough once the bar
// reaches 0.26.
TEST_F(GiftcarTest, ACarThatWaitedForTheBarStartsAsSoonAsItPassesAQuarter) {
    bar = 0.2f;
    RunSeconds(10);
    EXPECT_FALSE(manager->isActive);
    EXPECT_TRUE(manager->IsWaiting());
    bar = 0.26f;
    RunFrames(2);
    EXPECT_TRUE(manager->isActive);
}

TEST_F(GiftcarTest, ASwallowedCarPaysAFifthOfTheRequirementOnceAndCancelsItsDeparture) {
    StartCar();
    const std::int64_t before = game->LevelPoints;
    Swallow();
    // Repeating the bottom trigger and then sending the last one must add nothing: the sum stays
    // at 1000 / 5 = 200. The car is only switched off, not doomed, because the next start uses the
    // same object.
    car->OnTriggerEnter(Giftcar::PIPE_BOTTOM);
    car->OnTriggerEnter(Giftcar::PIPE_DESTROY);
    EXPECT_EQ(game->LevelPoints - before, 200);
    EXPECT_FALSE(manager->isActive);
    EXPECT_FALSE(car->Object().IsActive());
    EXPECT_FALSE(car->Object().IsDoomed());

    // The next car comes after the pickup's cooldown, and the first car's departure, due 5 s after its start,
    // never sends it away.
    RunSeconds(3.1);
    ASSERT_TRUE(manager->isActive);
    RunSeconds(1.5);
    EXPECT_TRUE(manager->isActive);
}

TEST_F(GiftcarTest, ACarReachingTheBottomOfThePipeWithoutAWordFromTheBottomIsResetUnpaidNotDestroyed) {
    StartCar();
    int collected = 0;
    car->collected.Connect(this, [&] { ++collected; });
    const std::int64_t before = game->LevelPoints;
    // PIPE_BOTTOM is left out on purpose, as it is the trigger that pays. PIPE_DESTROY then has to
    // put the car away without points and without the collected signal.
    car->OnTriggerEnter(Giftcar::HOLE_TRIGGER);
    car->OnTriggerEnter(Giftcar::PIPE_DESTROY);
    RunFrames(1);
    EXPECT_EQ(game->LevelPoints, before);
    EXPECT_EQ(collected, 0);
    // The reference turns empty when its object is destroyed, so this stops the test before the
    // car is used below.
    ASSERT_TRUE(car);
    EXPECT_FALSE(car->Object().IsActive());
    EXPECT_FALSE(manager->isActive);
    EXPECT_TRUE(manager->IsWaiting());
}

// Entering the hole switches off the controller and the cleaner and moves the car to the hole's
// layer; leaving it undoes all three. That undoing depends on CanPlay: once it is false, an exit
// leaves the controller off.
TEST_F(GiftcarTest, ACarLeavingTheHoleWhilePlayingDrivesOnAndOneLeavingAtAWinStaysInIt) {
    StartCar();
    car->OnTriggerEnter(Giftcar::HOLE_TRIGGER);
    EXPECT_FALSE(car->carController->IsEnabled());
    EXPECT_FALSE(car->cleaner->IsActiveSelf());
    EXPECT_EQ(car->Object().GetLayer().Name(), "InHole0");

    car->OnTriggerExit(Giftcar::HOLE_TRIGGER);
    EXPECT_TRUE(car->carController->IsEnabled());
    EXPECT_TRUE(car->cleaner->IsActiveSelf());
    EXPECT_EQ(car->Object().GetLayer().Name(), "carbody");

    car->OnTriggerEnter(Giftcar::HOLE_TRIGGER);
    game->CanPlay = false;
    car->OnTriggerExit(Giftcar::HOLE_TRIGGER);
    EXPECT_FALSE(car->carController->IsEnabled());
}

TEST_F(GiftcarTest, AfterItsScreenTimeTheCarHeadsForTheExitAndIsResetThere) {
    StartCar();
    // The car started at about 3 s and StartCar returned at 3.1 s, so five more seconds take it
    // just past its screen time. From then on isActive is false although the car is still driving,
    // now with the exit as its target.
    RunSeconds(5);
    EXPECT_FALSE(manager->isActive);
    EXPECT_EQ(manager->target->Position(), manager->exit);

    // One unit off on both axes is about 1.4 from the exit, which counts as having arrived.
    // Placing the car there saves the drive.
    car->carController->Place(manager->exit + Vec3(1, 0, 1), NO_ROTATION);
    RunFrames(1);
    EXPECT_TRUE(manager->resetCall);
    EXPECT_FALSE(car->Object().IsActive());
    EXPECT_EQ(game->LevelPoints, 0) << "a car that drove away pays nothing";
    // The wait is 2.1 s, past the 2 s after a departure but short of the 3 s after a pickup, so a
    // start here shows which of the two cooldowns was used.
    RunSeconds(2.1);
    EXPECT_TRUE(manager->isActive) << "after the departure's shorter cooldown";
}

TEST_F(GiftcarTest, TheCarDrivesToItsTargetTurningItsWheelsAndSkidsInATightTurn) {
    StartCar();
    ArcadeVehicle& vehicle = *car->carController;
    vehicle.Place({0, 0, 0}, NO_ROTATION);
    manager->target->SetPosition({0, 0, 30});
    manager->settings.arriveDistance = 0;
    RunSeconds(1.5);
    EXPECT_GT(car->Object().Position().z, 5);
    EXPECT_FALSE(vehicle.IsSkidding());
    ASSERT_FALSE(vehicle.wheels.empty());
    EXPECT_NE(vehicle.wheels.front()->LocalRotation(), NO_ROTATION);

    // A target right behind it at full speed: it swings round hard.
    manager->target->SetPosition(car->Object().Position() - Vec3(0, 0, 20));
    bool skidded = false;
    // The car gets up to 60 frames to begin its skid, and the loop stops at the first one. The ten
    // frames that follow give the marks time to be laid before the strips are counted.
    for (int frame = 0; frame < 60 && !skidded; ++frame) {
        RunFrames(1);
        skidded = vehicle.IsSkidding();
    }
    EXPECT_TRUE(skidded);
    RunFrames(10);
    EXPECT_GT(vehicle.skidMarks->StripCount(), 0);
}

} // namespace
} // namespace game::endless
