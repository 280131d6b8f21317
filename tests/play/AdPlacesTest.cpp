/*
 * Plays a match into its half-time break at three portrait screen sizes and checks in the widget
 * dump that the native ad covers neither the banner nor the break's offer card. Rectangles are
 * found by the end of a widget's path and compared in pixels as x, y, width and height.
 */
#include "play/PlayTest.h"

#include <fmt/format.h>

namespace {

using Rect = std::array<float, 4>;

/// Of the visible widget named so, in pixels; none when it is not on the screen.
std::optional<Rect> RectOf(const game::drive::Json& screen, std::string_view name) {
    for (const auto& widget : screen["widgets"]) {
        if (widget["path"].get<std::string>().ends_with(name)) {
            return widget["rect"].get<Rect>();
        }
    }
    return std::nullopt;
}

// The strict comparisons let edges touch: if b starts at x 10 and a spans 0 to 10, then 10 < 10
// fails and they do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
}

class AdPlacesTest : public PlayTest, public testing::WithParamInterface<engine::IVec2> {};

TEST_P(AdPlacesTest, TheHalfTimeAdStaysClearOfTheBannerAndOfTheOffer) {
    options.channel = "store";
    options.size = GetParam();
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 20}})");
    // Fourteen seconds lead past the middle of the 20-second match.
    const Json screen = Play("match Timer City\nwait 14\nui");
    const auto native = RectOf(screen, "native_ad");
    const auto banner = RectOf(screen, "banner_ad");
    const auto offer = RectOf(screen, "halfTime/page/popup/card");
    ASSERT_TRUE(native && banner && offer) << screen.dump();
    EXPECT_FALSE(Overlap(*native, *banner)) << screen.dump();
    EXPECT_FALSE(Overlap(*native, *offer)) << screen.dump();
}

INSTANTIATE_TEST_SUITE_P(Screens, AdPlacesTest,
                         testing::Values(engine::IVec2(768, 1024), engine::IVec2(540, 960),
                                         engine::IVec2(540, 1260)),
                         [](const auto& test) {
                             return fmt::format("Size{}x{}", test.param.x, test.param.y);
                         });

} // namespace
