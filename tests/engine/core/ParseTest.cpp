/*
 * Checks that numbers are read from the whole text or not at all, and that splitting and joining
 * are inverse.
 */
#include "engine/core/Parse.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(ParseTest, TakesWholeNumbersOnly) {
    EXPECT_EQ(ParseInt(" -12\n"), -12);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseFloat("1.5E+2"), 150.0f);
    // Spaces around a number are accepted, but a lone sign or a fraction is not. 2147483648 is one
    // too large for an int and must not wrap.
    for (const char* text : {"", " ", "+", "+-1", "1.5", "12x", "0x10", "2147483648"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
    for (const char* text : {"", "1,5", "nan", "inf", "1e99", "1 2"}) {
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
}

TEST(ParseTest, SplitAndJoinKeepEmptyPieces) {
    using Pieces = std::vector<std::string>;
    // Four separators always make five pieces, which lets Join restore the text.
    EXPECT_EQ(Split(";a;;b;", ';'), (Pieces{"", "a", "", "b", ""}));
    EXPECT_EQ(Split(";a;;b;", ';', EmptyPieces::Skip), (Pieces{"a", "b"}));
    EXPECT_EQ(Split("", ';'), Pieces{""});
    EXPECT_EQ(Join(Split(";a;;b;", ';'), ";"), ";a;;b;");
}
