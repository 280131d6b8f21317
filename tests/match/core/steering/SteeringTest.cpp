/*
 * Steers a hole with joystick axes for a set time and compares the distance covered with the
 * expected speed, in the open, paused, against walls and with the finger lifted. Steer returns the
 * displacement of its own call, so each check builds on the position and settings that earlier
 * calls left behind.
 */
#include "match/core/steering/HoleJoystickController.h"

#include "engine/input/Input.h"
#include "foundation/features/FeatureManager.h"
#include "support/HoleFieldTest.h"

namespace {

using namespace engine;
using namespace game;

class SteeringTest : public HoleFieldTest {
protected:
    SteeringTest() {
        World::Create("Features").Add<FeatureManager>();
        hole = AddHole(0, 10);
        hole->Object().Add<HoleJoystickController>().StartMoving();
        RunFrames();
    }

    /// How far the hole gets.
    Vec3 Steer(Vec2 axes, double seconds) {
        const Vec3 start = hole->Object().Position();
        Input::Get().Steer(axes);
        RunSeconds(seconds);
        return hole->Object().Position() - start;
    }

    Ref<Hole> hole;
};

TEST_F(SteeringTest, TheHoleAnswersInTheNextFrameAndOnlyTurnsWhileHeld) {
    // Full tilt is 19.08 units a second, so one frame at 60 a second gives 0.318.
    EXPECT_NEAR(Steer({1, 0}, FRAME_SECONDS).x, 19.08 / 60, 0.001);
    config->generalConfig.ModifySpeed = true;
    config->generalConfig.EndSpeedModifier = 2;
    // The end modifier of 2 comes out as 1.5 times the speed here, 28.62 units in the second.
    EXPECT_NEAR(Steer({0, -1}, 1).z, -19.08 * 1.5, 0.05);

    match->GameIsPaused = true;
    EXPECT_EQ(Steer({-1, 0}, 0.1), Vec3(0));
    EXPECT_NEAR(hole->ForwardDirection().x, -1, 0.001);
}

TEST_F(SteeringTest, ItSlidesAlongAWallIntoTheCornerAndCannotLeaveThere) {
    AddWall({20, 0, 0});
    AddWall({0, 0, 50});
    // Unhindered, two seconds would give 38.16 units; the wall stops the hole after about 12.
    EXPECT_NEAR(Steer({1, 0}, 2).x, 12, 0.4);
    const Vec3 slide = Steer({0.7f, 0.7f}, 1);
    EXPECT_NEAR(slide.x, 0, 0.4);
    EXPECT_NEAR(slide.z, 19.08 * 0.7, 0.05);

    // The pushes lean on both walls at once, then mostly on one, then on the other, to find a gap
    // in the corner.
    for (const Vec2& push : {Vec2(0.7f, 0.7f), Vec2(1, 0.1f), Vec2(0.1f, 1), Vec2(0.7f, 0.7f)}) {
        Steer(push, 3);
        EXPECT_LT(hole->Object().Position().x, 16);
        EXPECT_LT(hole->Object().Position().z, 46);
    }
    EXPECT_NEAR(Steer({-1, 0}, 1).x, -19.08, 0.05);
}

TEST_F(SteeringTest, TheHandsOffVariantsGoOnWhenTheFingerIsLifted) {
    config->autoMovementConfig.isEnabled = config->generalConfig.AutoRunControls = true;
    Steer({0.5f, 0}, 0.1);
    // The last tilt was half, so half speed goes on. A pressed pointer with no tilt then stops the
    // hole.
    EXPECT_NEAR(Steer({0, 0}, 1).x, 19.08 / 2, 0.05);
    Input::Get().PressPointer({10, 10});
    EXPECT_EQ(Steer({0, 0}, 0.1), Vec3(0));

    config->autoMovementConfig.isEnabled = false;
    Steer({0, 1}, 0.5);
    Input::Get().ReleasePointer();
    EXPECT_NEAR(Steer({0, 0}, 1).z, 19.08, 0.05);
}

} // namespace
