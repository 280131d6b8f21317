/*
 * Checks Utility's number formatting, suffix letters and range mapping against fixed values. The
 * tests share no state.
 */
#include "endless/core/Utility.h"

#include <gtest/gtest.h>

#include <limits>

namespace game::endless {
namespace {

TEST(UtilityTest, ShortNumbersKeepThreeDigitsCutNotRounded) {
    // Digits past the third are dropped, so 1999 gives 1,99k, and a trailing zero goes too: 12050
    // gives 12k. In -1234 the minus sign uses up a place, leaving -1,2k.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},
        {5, "5"},
        {999, "999"},
        {1000, "1k"},
        {1001, "1k"},
        {1050, "1,05k"},
        {1200, "1,2k"},
        {1234, "1,23k"},
        {1999, "1,99k"},
        {12000, "12k"},
        {12050, "12k"},
        {12500, "12,5k"},
        {123456, "123k"},
        {1000000, "1m"},
        {1234567, "1,23m"},
        {2147483647, "2,14M"},
        {std::numeric_limits<std::int64_t>::max(), "9,22t"},
        {-12, "-12"},
        {-1234, "-1,2k"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(Utility::ToShortString(value), expected) << value;
    }
}

TEST(UtilityTest, SuffixesPastTheTableAreTwoLetters) {
    EXPECT_EQ(Utility::GetNewIndex(0), "aa");
    // 27 is 1 x 26 + 1, hence b and b.
    EXPECT_EQ(Utility::GetNewIndex(27), "bb");
    EXPECT_EQ(Utility::GetNewIndex(51), "bz");
}

TEST(UtilityTest, RemapIsLinearAndUnclamped) {
    EXPECT_FLOAT_EQ(Utility::Remap(0, -12, 12, -4, 4), 0);
    // 24 lies 1.5 ranges above -12, and -4 + 1.5 x 8 = 8.
    EXPECT_FLOAT_EQ(Utility::Remap(24, -12, 12, -4, 4), 8);
    EXPECT_FLOAT_EQ(Utility::Remap(-22, -22, 22, -53, -52), -53);
}

} // namespace
} // namespace game::endless
