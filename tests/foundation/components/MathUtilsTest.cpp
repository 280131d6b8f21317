/*
 * Checks that headings start at up and grow to the left, and that converting to a vector and back
 * returns the same angle.
 */
#include "foundation/components/MathUtils.h"

#include <gtest/gtest.h>

using namespace game::MathUtils;

TEST(MathUtilsTest, HeadingsRunAnticlockwiseFromUp) {
    EXPECT_NEAR(Vector2ToAngle({-1, 0}), 90, 1e-3);
    for (const float angle : {0.0f, 45.0f, 180.0f, 270.0f, 359.0f}) {
        EXPECT_NEAR(Vector2ToAngle(FloatToVector2(angle)), angle, 1e-3);
    }
    EXPECT_EQ(ToAngle(-30.0f), 330);
    // Only one full turn is taken off, so the result may still be above 360.
    EXPECT_EQ(ToAngle(725), 365);
}
