/*
 * Checks sliders, health bars and timers by running frames and then reading the widths of the
 * fills or the letters that callbacks have added to notes.
 */
#include "KitTest.h"
#include "ui_toolkit/bars/QuibHealthBar.h"
#include "ui_toolkit/bars/QuibTimer.h"

using namespace engine;
using namespace game;

namespace {

using BarsTest = KitTest;

TEST_F(BarsTest, ASliderKeepsOneEdgeWhetherOrNotItIsStretched) {
    for (ui::Image* bar : {&AddBox(400, 20), &AddBox(0, 20).FillWidth(70)}) {
        auto& slider = bar->Object().Add<QuibSlider>();
        slider.leftToRight = false;
        slider.Init();
        slider.SetAnimatedFill(0.25f);
        slider.SetFill(0.255f);
        RunSeconds(1);
        // Both bars span 70 to 470 and fill from the right: a quarter of 400 is 100, so the edge
        // is at 370. A fill of 0.255 would put it at 368.
        EXPECT_FLOAT_EQ(bar->GetRect().ScreenArea().min.x, 370);
        EXPECT_FLOAT_EQ(bar->GetRect().ScreenArea().max.x, 470);
    }
}

TEST_F(BarsTest, TheDamageFillTrailsTheHealthAndAMaximumOfZeroIsEmpty) {
    auto& bar = canvas.AddChild<QuibHealthBar>("bar").Sized(208, 32);
    const auto width = [&](const std::string& layer) {
        return bar.Object().FindChild("inner/" + layer + "/fill")->Get<ui::Rect>()->Width();
    };
    bar.labelFormat = "{0}/{1}";
    bar.damageSettings.Delay = 0.5f;
    bar.Set(80, 80);
    bar.Animate(80, 20);
    // 45 frames are 0.75 seconds, 0.25 past the delay. Health is at 20/80 of 200, or 50, and the
    // damage fill is halfway from 200 to 50.
    RunFrames(45);
    EXPECT_NEAR(width("health"), 50, 0.01);
    EXPECT_NEAR(width("damage"), 125, 0.01);
    EXPECT_EQ(bar.Object().GetInChildren<ui::Label>()->Text(), "20/80");

    bar.Set(80, 80);
    RunSeconds(1);
    EXPECT_EQ(width("health"), 200);
    bar.Set(0, 5);
    EXPECT_EQ(width("health"), 0);
}

TEST_F(BarsTest, ATimerCountsItsLoopsUntilItIsCleared) {
    auto& timer = canvas.Add<QuibTimer>();
    timer.StartTimerTween(
        0.5f, 2, [this] { notes += 'a'; }, true);
    timer.StartTimerTween(
        0.75f, -1, [this] { notes += 'b'; }, false);
    timer.StartTimerTween(
        0.1f, -2, [this] { notes += 'x'; }, false);
    // The first timer calls at once, then at 0.5 and 1 seconds; the second at 0.75, 1.5 and 2.25.
    // A count of -1 repeats until cleared, and -2 never calls.
    RunSeconds(2.5);
    timer.ClearTimerTweens();
    RunSeconds(1);
    EXPECT_EQ(notes, "aababb");
}

} // namespace
