/*
 * Checks that a surface is used whole from 3:7 to 3:4 and otherwise gets centred bars.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ScreenTest, IsLetterboxedOnlyOutsideItsRangeOfShapes) {
    const struct {
        IVec2 surface;
        IVec2 size;
        IVec2 origin;
    } cases[] = {
        {{540, 960}, {540, 960}, {0, 0}},    {{768, 1024}, {768, 1024}, {0, 0}},
        {{900, 2100}, {900, 2100}, {0, 0}},  {{1920, 1080}, {810, 1080}, {555, 0}},
        {{300, 1000}, {300, 700}, {0, 150}}, {{0, 0}, {1, 1}, {0, 0}},
    };
    // For 1920 by 1080 the width becomes 1080 * 3 / 4 = 810, and (1920 - 810) / 2 = 555.
    for (const auto& [surface, size, origin] : cases) {
        const Screen screen(surface);
        EXPECT_EQ(Screen::Size(), size) << surface.x;
        EXPECT_EQ(Screen::Origin(), origin) << surface.x;
    }
}
