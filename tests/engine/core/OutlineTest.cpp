/*
 * Checks the indented text format: how lines nest, how arguments are read one after another, and
 * what the errors say. Parse builds the tree, Require and Find look up a child by its first word,
 * and Words hands out the arguments of a line in order.
 */
#include "engine/core/Outline.h"

#include "engine/core/Assets.h"

#include <gtest/gtest.h>

using namespace engine;

// A # starts a comment at the head of a line or before "note", but not inside quotes or in the
// colour #ff0000. The first line also ends in \r\n, which must not reach the colour.
TEST(Outline, NestsByIndentationAndTellsCommentsFromColours) {
    const Outline file = Outline::Parse("#heading\nmap \"Old # Harbour\" # note\r\n  sky #ff0000\n\n"
                                        "  block -1.5 .5 2\n    stall\nmap second",
                                        "a.map");
    ASSERT_EQ(file.Children().size(), 2u);
    const Outline& map = file.Children()[0];
    Words title = map.Arguments();
    EXPECT_EQ(title.Word(), "Old # Harbour");
    EXPECT_TRUE(title.AtEnd());
    EXPECT_EQ(map.Require("sky").Arguments().HexColor(), Color::Hex(0xFF0000));
    EXPECT_EQ(map.Require("block").Arguments().Vector3(), Vec3(-1.5f, 0.5f, 2));
    EXPECT_TRUE(map.Require("block").Find("stall"));
    // Only direct children are searched; the stall belongs to the block.
    EXPECT_FALSE(map.Find("stall"));
}

TEST(Outline, NamesTheFileAndLineOfEveryMistake) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nsize 1x", "a.map:2: expected a number, not '1x'"},
        {"size nan", "a.map:1: expected a number, not 'nan'"},
        {"size", "a.map:1: expected a number before the end of the line"},
        {"size 1 2", "a.map:1: expected the end of the line, not '2'"},
        {"name \"open", "a.map:1: a quote is never closed"},
        {"a\n    b\n  c", "a.map:3: the indentation matches no line above"},
        {"", "a.map: a line 'size' is missing"},
    };
    for (const auto& [text, message] : cases) {
        try {
            const Outline file = Outline::Parse(text, "a.map");
            // Every case takes the same steps and fails at a different one: parsing, finding the
            // line, reading the number or reaching the end.
            Words words = file.Require("size").Arguments();
            words.Number();
            words.End();
            ADD_FAILURE() << "Accepted: " << text;
        } catch (const AssetError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}
