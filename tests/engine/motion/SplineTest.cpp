/*
 * Walks splines by distance along the curve, to check even speed, wrapping or clamping beyond the
 * ends, and input with repeated points.
 */
#include "engine/motion/Spline.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(SplineTest, ASmoothLoopIsTravelledEvenlyAndWraps) {
    const Spline loop({{0, 0, 0}, {2, 0, 0}, {30, 0, 5}, {10, 0, 20}}, Spline::Ends::Closed);
    // Starting 5 before zero and ending 5 past the length crosses the seam at both ends.
    for (float at = -5; at < loop.Length() + 5; at += 0.7f) {
        const Vec3 step = loop.PositionAt(at + 0.1f) - loop.PositionAt(at);
        EXPECT_NEAR(glm::length(step), 0.1f, 0.01f);
        EXPECT_GT(glm::dot(Normalized(step), loop.DirectionAt(at)), 0.9f);
    }
    EXPECT_NEAR(glm::distance(loop.PositionAt(loop.NearestDistance({30, 4, 5})), Vec3(30, 0, 5)), 0, 1e-3);
}

TEST(SplineTest, AnOpenLineStopsAtItsEndsAndRepeatedPointsAreHarmless) {
    const Spline line({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, Spline::Ends::Open,
                      Spline::Shape::Straight);
    // The repeated point adds nothing: 0 + 4 + 3 = 7.
    EXPECT_EQ(line.Length(), 7);
    EXPECT_EQ(line.PositionAt(-1), Vec3(0));
    EXPECT_EQ(line.PositionAt(99), Vec3(4, 0, 3));
    EXPECT_EQ(line.DirectionAt(99), FORWARD);
    // Equal points give zero length, yet a position must still come out.
    EXPECT_EQ(Spline({UP, UP}, Spline::Ends::Closed, Spline::Shape::Straight).PositionAt(1), UP);
}
