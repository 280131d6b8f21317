/*
 * Parses tags in a text into characters that each carry their own scale, colour and weight, and
 * checks what happens to malformed tags, unknown sprites, escaped names and broken UTF-8.
 * StripMarkup gives the text that remains visible, which makes it the measure in most of these
 * tests.
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

using namespace engine;

using MarkupTest = EngineTest;

TEST_F(MarkupTest, TagsNestAndRestoreWhatWasBefore) {
    const auto text =
        ParseMarkup("<size=50%>a<color=#F00><size=40>b</size><b>c</b></color></size></size>d", 20);
    const auto& c = text.characters;
    ASSERT_EQ(c.size(), 4u);
    // Scales relate to the base size of 20: 50% is 0.5 and size 40 is 2. Closing the inner tag
    // returns to 0.5 for c, and d is back at 1.
    EXPECT_EQ((std::vector{c[0].scale, c[1].scale, c[2].scale, c[3].scale}),
              (std::vector{0.5f, 2.0f, 0.5f, 1.0f}));
    EXPECT_EQ(c[1].color, Color::Hex(0xFF0000));
    EXPECT_TRUE(c[2].bold && !c[1].bold && !c[3].bold);
    EXPECT_FALSE(c[0].color || c[3].color);
}

TEST_F(MarkupTest, WhatIsNoTagIsShownAndAnUnknownSpriteIsNot) {
    for (const char* text : {"a < b > c", "<", "<b", "<>", "<i>", "<size=>", "<size=-3%>", "<size=nan>",
                             "<size=4px>", "<color=#12>", "<color=plaid>"}) {
        // A tag without a valid value or a partner stays in the text as typed.
        EXPECT_EQ(StripMarkup(text), text);
    }
    EXPECT_EQ(StripMarkup("<<b>x"), "<x");

    InlineSprites::Register(1, Sprite::Circle());
    InlineSprites::Register("Coin", Sprite::Solid());
    const auto text = ParseMarkup("<sprite=-1><sprite name=\"Coin\"><sprite name=Nope><sprite=1>", 20);
    EXPECT_EQ(text.sprites, (std::vector{Sprite::Solid(), Sprite::Circle()}));
    // The two unknown sprites leave no gap, and each known one takes up one character.
    EXPECT_EQ(text.characters.size(), 2u);
}

TEST_F(MarkupTest, EscapedTextComesOutAsItWentIn) {
    for (const std::string name : {"<b>me</b>", "<lt>", "<size=900%>", "<<br>>", "é中😀<"}) {
        EXPECT_EQ(StripMarkup("<b>" + EscapeMarkup(name) + "</b>"), name);
    }
}

TEST(Utf8Test, EachBadByteIsOneReplacementAndTheRestSurvives) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\x80z", "a\uFFFDz"},
        {"\xE4\xB8", "\uFFFD\uFFFD"},
        {"\xE4z中", "\uFFFDz中"},
        {"\xC0\xBC", "\uFFFD\uFFFD"},           // An overlong '<'.
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"}, // A surrogate.
    };
    for (const auto& [bytes, shown] : cases) {
        EXPECT_EQ(StripMarkup(bytes), shown);
    }
    EXPECT_EQ(utf8::Length("aé中😀"), 4u);
    EXPECT_EQ(utf8::Prefix("aé中😀", 3), "aé中");
    // The emoji fills bytes 1 to 4, so one step back from 5 lands on 1.
    EXPECT_EQ(utf8::Previous("a😀", 5), 1u);
}
