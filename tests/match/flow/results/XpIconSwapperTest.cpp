/*
 * Puts the swapper on a fresh star icon and reads the sprite it has after a frame. Each call of
 * Shown builds a new image, so the choice is made anew from the current game count and
 * configuration.
 */
#include "match/flow/results/XpIconSwapper.h"

#include "engine/ui/Image.h"
#include "foundation/boot/ABTestLoader.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "support/CanvasTest.h"
#include "ui_toolkit/theme/Pictures.h"

namespace game {
namespace {

class XpIconSwapperTest : public CanvasTest {
protected:
    // Stops the loader's running routines, so they can't change the configuration during a test.
    XpIconSwapperTest() { config.StopAllRoutines(); }

    /// What an XP icon shows once it is switched on.
    engine::Sprite Shown() {
        auto& image = canvas->Object().AddChild<engine::ui::Image>("xp", theme::StarIcon());
        image.Object().Add<XpIconSwapper>();
        RunFrames();
        return image.GetSprite();
    }

    ABTestLoader& config = engine::World::Create("loader").Add<ABTestLoader>();
};

TEST_F(XpIconSwapperTest, AnXpIconShowsACrownOnlyWhileTheStarRoadIsLive) {
    AnalyticsStorageHelper::SetGameCount(1);
    EXPECT_EQ(Shown(), theme::StarIcon());
    // The second game is the threshold; switching the road off brings the star back at the same
    // count.
    AnalyticsStorageHelper::SetGameCount(2);
    EXPECT_EQ(Shown(), theme::CrownIcon());
    config.starRoadConfig.IsEnabled = false;
    EXPECT_EQ(Shown(), theme::StarIcon());
}

} // namespace
} // namespace game
