/*
 * Checks how a size is shrunk to fit a room without changing its shape.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// 1080x1920 is scaled by 1080 / 1920 = 0.5625, and the width of 607.5 is cut to 607. 540x960
// already fits and is not enlarged.
TEST(MathTest, FitWithinKeepsTheShapeAndShrinksOnlyWhatDoesNotFit) {
    const struct {
        IVec2 size, room, fitted;
    } cases[] = {
        {{540, 960}, {1920, 1080}, {540, 960}},    {{1080, 1920}, {1920, 1080}, {607, 1080}},
        {{4000, 1000}, {1920, 1080}, {1920, 480}}, {{1920, 1080}, {1920, 1080}, {1920, 1080}},
        {{8192, 8192}, {100, 50}, {50, 50}},
    };
    for (const auto& [size, room, fitted] : cases) {
        EXPECT_EQ(FitWithin(size, room), fitted) << size.x << "x" << size.y;
    }
}

} // namespace
