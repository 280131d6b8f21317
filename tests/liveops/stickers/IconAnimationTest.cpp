/*
 * Checks the timing of an icon that rests, squashes, jumps and lands in a loop. The tests step
 * simulated time to points inside each phase and read the icon's scale and height, first over two
 * cycles and then after a switch off in mid-jump.
 */
#include "liveops/stickers/IconAnimation.h"

#include "engine/ui/Rect.h"
#include "support/CanvasTest.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {
namespace {

class IconAnimationTest : public CanvasTest {
protected:
    IconAnimationTest() {
        icon.SetAnchoredY(REST);
        icon.Object().Add<IconAnimation>(JUMP);
        RunFrames();
    }

    // A rest away from zero shows that the jump is added to the icon's own place and that landing
    // returns there.
    static constexpr float REST = -8;
    static constexpr float JUMP = 14;
    engine::ui::Rect& icon = theme::AddRect(canvas->Object(), "icon").Sized(56, 56);
};

TEST_F(IconAnimationTest, RestsFiveSecondsThenSquashesJumpsAndLandsEveryCycle) {
    for (int cycle = 0; cycle < 2; ++cycle) {
        RunSeconds(4.9);
        EXPECT_FLOAT_EQ(icon.Object().LocalScale().y, 1) << "resting, cycle " << cycle;
        RunSeconds(0.55);
        EXPECT_GT(icon.Object().LocalScale().x, 1) << "squashed, cycle " << cycle;
        EXPECT_LT(icon.Object().LocalScale().y, 1);
        RunSeconds(0.45);
        // Six tenths after squashing began to show, the icon must be above -8 + 14 / 2 = -1.
        EXPECT_GT(icon.AnchoredPosition().y, REST + JUMP / 2) << "up, cycle " << cycle;
        RunSeconds(0.8);
        EXPECT_FLOAT_EQ(icon.AnchoredPosition().y, REST) << "landed, cycle " << cycle;
        EXPECT_NEAR(icon.Object().LocalScale().y, 1, 1e-4);
    }
}

TEST_F(IconAnimationTest, StartsAgainFromItsRestWhenEnabledMidJump) {
    RunSeconds(5.9);
    ASSERT_GT(icon.AnchoredPosition().y, REST);
    // Switching off in mid-air leaves the icon raised, so enabling has to restore the height as
    // well as restart the wait.
    icon.Object().SetActive(false);
    icon.Object().SetActive(true);
    RunFrames();
    EXPECT_FLOAT_EQ(icon.AnchoredPosition().y, REST);
    RunSeconds(4.5);
    EXPECT_FLOAT_EQ(icon.Object().LocalScale().y, 1) << "a fresh rest of five seconds";
}

} // namespace
} // namespace game
