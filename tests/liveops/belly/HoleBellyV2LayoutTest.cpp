/*
 * Checks what HoleBellyV2Layout::Parse makes of its text. Absent text, malformed text or a flight
 * that is too short falls back to the built-in flight and reports one error, while a usable flight
 * is kept as written. TakeErrors hands over the errors so far and clears them, so each case is
 * counted alone.
 */
#include "liveops/belly/HoleBellyV2Layout.h"

#include "support/EngineTest.h"

namespace game {
namespace {

class HoleBellyV2LayoutTest : public EngineTest {};

/// Without a flight the entry's blocker would never lift again: every bad file still flies the built-in one,
/// with one message.
TEST_F(HoleBellyV2LayoutTest, AMissingOrBrokenFileStillFliesTheBuiltInFlightWithOneMessage) {
    struct Case {
        const char* what;
        std::optional<std::string> text;
    };
    for (const Case& c : {Case{"missing", std::nullopt}, Case{"broken", "{\"flight\": [{"},
                          Case{"no flight", R"({"innerRadius": 6, "flight": []})"},
                          Case{"one key", R"({"flight": [{"t": 0}]})"}}) {
        const HoleBellyV2Layout layout = HoleBellyV2Layout::Parse(c.text);
        EXPECT_EQ(layout.flight.size(), HoleBellyV2Layout::BuiltInFlight().size()) << c.what;
        EXPECT_GE(layout.flight.back().t, layout.endMarker) << c.what;
        EXPECT_EQ(TakeErrors().size(), 1u) << c.what;
    }
    // Only the flight is replaced: other values of the same text survive, here the radius of 6.
    EXPECT_EQ(HoleBellyV2Layout::Parse(R"({"innerRadius": 6, "flight": []})").innerRadius, 6);
    TakeErrors();
}

TEST_F(HoleBellyV2LayoutTest, AFileWithItsOwnFlightKeepsIt) {
    const HoleBellyV2Layout layout = HoleBellyV2Layout::Parse(
        R"({"flight": [{"t": 0}, {"t": 0.5, "fade": 1}, {"t": 1, "inside": true}]})");
    ASSERT_EQ(layout.flight.size(), 3u);
    EXPECT_TRUE(layout.flight.back().inside);
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace game
