/*
 * Feeds a made-up gyroscope reading to EndlessHoleGyro and checks that it takes over from the
 * animator and tilts the object up to fixed limits.
 */
#include "endless/field/EndlessHoleGyro.h"
#include "engine/motion/Animator.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace game::endless;

namespace {

using EndlessHoleGyroTest = EngineTest;

TEST_F(EndlessHoleGyroTest, AnEnabledGyroscopeStopsTheAnimationAndTiltsWithinItsLimits) {
    const struct {
        // Four seconds at these rates run into the limits: x ends at -35 or 20, y at 30 or -30,
        // both against the sign of the rate, and z stays 0 whatever its rate.
        Vec3 rate;
        Vec3 tilt;
    } cases[] = {{{10, -10, 5}, {-35, 30, 0}}, {{-10, 10, -5}, {20, -30, 0}}};
    const Quat attitude = FromEuler({10, 20, 30});
    for (const auto& c : cases) {
        SceneObject& object = World::Create("Balloons");
        Animator& animator = object.Add<Animator>();
        animator.AddState("Sway", {.seconds = 1, .loop = true});
        EndlessHoleGyro& gyro = object.Add<EndlessHoleGyro>();
        gyro.animator = animator;
        gyro.gyroscope = [&] { return GyroscopeReading{attitude, c.rate}; };
        RunSeconds(4);
        EXPECT_FALSE(animator.IsEnabled());
        EXPECT_EQ(gyro.startOrientation, attitude);
        EXPECT_EQ(gyro.rot, c.tilt);
        EXPECT_GT(std::abs(glm::dot(object.LocalRotation(), FromEuler(c.tilt))), 0.9999f);
    }
}

} // namespace
