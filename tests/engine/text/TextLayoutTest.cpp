/*
 * Lays out text and checks fonts, line breaks, shrinking, cutting, alignment and carets. Widths
 * are measured with the fonts in use rather than written as numbers, so the expected breaks do not
 * hang on exact glyph sizes. Breaks turns a layout into a string with a bar at each new line,
 * found from the positions of the carets.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Log.h"
#include "engine/text/Markup.h"
#include "engine/text/SetText.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TextLayoutTest : public EngineTest {
protected:
    static constexpr TextStyle WRAPPED{.size = 20, .wrap = true, .overflow = TextOverflow::Spill};

    static float WidthOf(std::string_view text) { return TextLayout::Measure(text, {.size = 20}).x; }

    /// The text with a '|' wherever a new line starts.
    static std::string Breaks(std::string text, float width) {
        const TextLayout layout(text, WRAPPED, {width, 0});
        const auto& carets = layout.Glyphs().carets;
        // Goes backwards, because each bar shifts the text behind it and the offsets still to come
        // must remain right.
        for (std::size_t i = carets.size() - 1; i > 0; --i) {
            if (carets[i].rect.min.y != carets[i - 1].rect.min.y) {
                text.insert(carets[i].offset, "|");
            }
        }
        return text;
    }
};

} // namespace

TEST_F(TextLayoutTest, EachScriptFindsItsFontAndEmojiSequencesAreOnePicture) {
    const TextLayout layout("é中の🇫🇷👨‍👩‍👧❤️👍🏽", {});
    const SetText& set = layout.Glyphs();
    ASSERT_EQ(set.letters.size(), 3u);
    EXPECT_EQ(set.letters[0].glyph.face, Face::Latin);
    EXPECT_EQ(set.letters[1].glyph.face, Face::Cjk);
    EXPECT_EQ(set.letters[2].glyph.face, Face::Cjk);
    EXPECT_EQ(set.emoji.size(), 4u);
    // Three letters and four pictures have a caret before each, and one more stands at the end: 3
    // + 4 + 1 = 8.
    EXPECT_EQ(set.carets.size(), 8u);
}

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
    // The space at the break stays on the first line although the width has no room for it.
    EXPECT_EQ(Breaks("one two three", WidthOf("one two")), "one two |three");
    EXPECT_EQ(Breaks("a\n\nb\n", 500), "a\n|\n|b\n|");
    EXPECT_EQ(Breaks("mmmmm", WidthOf("mm")), "mm|mm|m");
    EXPECT_EQ(Breaks("mm", 1), "m|m");
    // The mark may not start a line, not even after a space, so it takes the word before it along.
    EXPECT_EQ(Breaks("Bien joué !", WidthOf("Bien joué")), "Bien |joué !");
    EXPECT_EQ(Breaks("吞下整座城市", WidthOf("吞下整座")), "吞下整座|城市");
    // The same holds for the Chinese full stop, which pulls one character down with it.
    EXPECT_EQ(Breaks("吞下城市。好", WidthOf("吞下城市")), "吞下城|市。好");
}

TEST_F(TextLayoutTest, ABoxMadeFromAMeasurementHoldsTheTextUnchanged) {
    const TextStyle style{.size = 23, .wrap = true};
    const char* text = "Swallow <size=190%>37</size> cars\n吞下汽车";
    // The box is exactly as large as the measurement, so the slightest rounding down would shrink
    // the text or add a line.
    const TextLayout layout(text, style, TextLayout::Measure(text, style));
    EXPECT_EQ(layout.FontSize(), 23);
    EXPECT_EQ(layout.LineCount(), 2);
}

TEST_F(TextLayoutTest, TooMuchTextShrinksAndOnlyThenIsCut) {
    const float width = WidthOf("Congratulations");
    TextLayout layout("Congratulations", {.size = 40, .wrap = true}, {width, 500});
    // The width was measured at size 20, half of the 40 asked for, so the text fits once it has
    // shrunk to 20.
    EXPECT_NEAR(layout.FontSize(), 20, 0.2f);
    EXPECT_EQ(layout.LineCount(), 1) << "it shrinks rather than split a word";
    EXPECT_FALSE(layout.IsTruncated());

    layout.Set("Congratulations", {.size = 40, .minSize = 30}, {width, 500});
    // It would need 20 to fit but may not go below 30, so the rest is cut off.
    EXPECT_EQ(layout.FontSize(), 30);
    EXPECT_TRUE(layout.IsTruncated());
    EXPECT_LE(layout.Bounds().Width(), width);

    layout.Set("a\nb\nc", {.size = 20, .overflow = TextOverflow::Ellipsis}, {100, 50});
    // A caret is 24 high at this size, so two lines take 48 of the 50 and a third has no room.
    EXPECT_EQ(layout.LineCount(), 2);
    EXPECT_EQ(layout.Glyphs().letters.size(), 3u) << "a, b and the ellipsis";
}

TEST_F(TextLayoutTest, AlignsInItsBoxAndFindsCarets) {
    const TextStyle style{.size = 20, .align = TextAlign::Right, .verticalAlign = VerticalAlign::Top};
    const TextLayout layout("a中\nbc", style, {200, 100});
    // The top edge is at y = 100, since y grows upwards.
    EXPECT_NEAR(glm::distance(layout.Bounds().max, Vec2(200, 100)), 0, 0.01f);
    EXPECT_NEAR(layout.CaretAt(7).min.x, 200, 0.01f);
    // 2 and 3 are missing because they lie inside the three bytes of the Chinese character.
    for (const std::size_t offset : {0, 1, 4, 5, 6, 7}) {
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center() + 2.0f), offset);
    }
    EXPECT_NEAR(TextLayout("", style, {200, 100}).CaretAt(0).Height(), 24, 0.01f);
}

TEST_F(TextLayoutTest, OnlyAChangeOfGeometrySetsTheTextAgain) {
    TextLayout layout("<b>x", {});
    const TextLayout before = layout;
    layout.Set("<b>x", {.color = BLACK}, Vec2(0));
    // The same address shows that the copy and the recoloured layout still share one set text.
    EXPECT_EQ(&layout.Glyphs(), &before.Glyphs());
    EXPECT_EQ(layout.Style().color, BLACK);

    layout.Set("<b>x", {.markup = false}, Vec2(0));
    // Without markup the tag itself is shown, which makes four letters.
    EXPECT_EQ(layout.Glyphs().letters.size(), 4u);
}

TEST(FontsTest, AMissingFontIsReportedOnceAndTheOthersStillWork) {
    Fonts fonts({"Quicksand:bold", "No Such Family", "Noto Color Emoji"});
    Tracked listener;
    std::vector<std::string> lines;
    Log::Written.Connect(listener, [&](LogLevel, std::string_view line) { lines.emplace_back(line); });

    // Index 0 is the glyph a font shows for characters it lacks.
    EXPECT_NE(TextLayout("a中文", {}).Glyphs().letters.at(0).glyph.index, 0u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("No Such Family"), std::string::npos);
}
