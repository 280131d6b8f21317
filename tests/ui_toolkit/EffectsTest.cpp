/*
 * Checks timed effects by running a set number of frames and comparing scale, strength or alpha at
 * that moment. Highlights are read through the HighlightCopy found under the box, and the
 * explosion reports through two signals that write to notes. The last test needs no engine, as it
 * checks plain colour arithmetic.
 */
#include "KitTest.h"
#include "engine/ui/Canvases.h"
#include "ui_toolkit/buttons/QuibSelectable.h"
#include "ui_toolkit/components/ColorUtils.h"
#include "ui_toolkit/effects/QuibCurrencyExplosion.h"
#include "ui_toolkit/effects/QuibFlash.h"
#include "ui_toolkit/effects/QuibPulse.h"
#include "ui_toolkit/effects/QuibTextFlash.h"

using namespace engine;
using namespace game;

namespace {

using EffectsTest = KitTest;

TEST_F(EffectsTest, APulseBeatsRestsAndNeverDrifts) {
    ui::Image& box = AddBox().At(30, 40);
    auto& pulse = box.Object().Add<QuibPulse>();
    for (int round = 0; round < 3; ++round) {
        RunFrames(15);
        EXPECT_NEAR(box.Object().LocalScale().y, 1.15f, 1e-4);
        EXPECT_NEAR(box.GetRect().AnchoredPosition().y, 45, 1e-3);
        // Switching off in mid-beat must put scale and position back, or the next round would
        // start from 1.15 and 45 and go beyond them.
        pulse.SetEnabled(false);
        pulse.SetEnabled(true);
    }
    // Counted from the last switch on, the box is at rest after 90 frames, exactly as it began,
    // and at a peak again after 135.
    RunFrames(90);
    EXPECT_EQ(box.Object().LocalScale(), Vec3(1));
    EXPECT_EQ(box.GetRect().AnchoredPosition(), Vec2(30, 40));
    RunFrames(45);
    EXPECT_NEAR(box.Object().LocalScale().y, 1.15f, 1e-4);
}

TEST_F(EffectsTest, AFlashCallsBackAtItsPeakAndFadesAway) {
    SceneObject& box = AddBox();
    float peak = 0;
    box.Add<QuibFlash>().Highlight([&] { peak = box.GetInChildren<HighlightCopy>()->Strength(); });
    RunSeconds(1);
    EXPECT_FLOAT_EQ(peak, 0.4f);
    EXPECT_EQ(box.GetInChildren<HighlightCopy>()->Strength(), 0);
}

TEST_F(EffectsTest, ASelectableFlashesOnReleaseAndLeavesNoCopiesBehind) {
    SceneObject& box = AddBox();
    box.Add<ui::Button>();
    box.Add<QuibSelectable>().SetAlphaTarget(0.5f);
    RunFrames();
    Swipe({0, 0});
    Swipe({0, 0});
    // The release took a frame itself, so the check comes 12 frames after it. A single child shows
    // that the first tap's copy does not stay beside the second's.
    RunFrames(11);
    ASSERT_EQ(box.ChildCount(), 1);
    EXPECT_NEAR(box.GetInChildren<HighlightCopy>()->Strength(), 0.5f, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(box.ChildCount(), 0);
}

TEST_F(EffectsTest, ATextFlashTurnsRoundAtBothEnds) {
    auto& label = canvas.AddChild<ui::Label>("label", "Tap");
    label.Object().Add<QuibTextFlash>(0.5f, false).alphaChangePerFrame = 0.375f;
    // The alpha falls from 0.5 by 0.375 to 0.125, then to 0 in place of -0.25, where it turns; the
    // climb stops at 1 in place of 1.125. Eighths are exact in binary, so EXPECT_EQ can be used.
    for (const float alpha : {0.125f, 0.0f, 0.375f, 0.75f, 1.0f, 0.625f}) {
        RunFrames();
        EXPECT_EQ(label.Alpha(), alpha);
    }
}

TEST_F(EffectsTest, AnExplosionDeliversEveryParticleThenCompletesOnceAtScaleOne) {
    auto& burst = canvas.AddChild<QuibCurrencyExplosion>("burst", Sprite::Circle());
    auto& purse = canvas.AddChild<ui::Rect>("purse").Sized(40).At(200, 300);
    burst.ObjectComplete.Connect(this, [this] { notes += '.'; });
    burst.ExplosionComplete.Connect(this, [this](auto&) { notes += '!'; });
    // Longer than a pop, so that pops end between arrivals too.
    burst.explodeInterval = 0.3f;
    burst.Trigger(5);
    burst.TriggerFrom(5, burst.GetRect());
    RunSeconds(2);
    EXPECT_EQ(notes, "") << "a burst with nowhere to go";
    // Sets the purse as the target without sending anything; Trigger(3) names no target and still
    // delivers.
    burst.Trigger(0, purse);
    RunSeconds(2);
    burst.Trigger(3);
    RunSeconds(0.7);

    DrawList list;
    ui::Canvases::Draw(list);
    EXPECT_EQ(list.Items().size(), 2u);
    RunSeconds(3);
    EXPECT_EQ(notes, "...!");
    EXPECT_EQ(purse.Object().LocalScale(), Vec3(1));
}

TEST(ColorUtilsTest, StaysInsideBytesAndArrays) {
    using namespace ColorUtils;
    // The blend runs past its end and only the bytes are clamped: red 2 becomes 255, green -1
    // becomes 0, and blue 2 × 0.25 = 0.5 becomes 128.
    EXPECT_EQ(GetProportionalColor({0, 1, 0}, {1, 0, 0.25f}, 2), (Color32{255, 0, 128, 255}));
    EXPECT_EQ(GetProportionalAlpha(WHITE, -1).a, 0);
    EXPECT_EQ(ColorToHex(HexToColor(0x0AFF7B, 0.5f)), "0AFF7B");
    EXPECT_EQ(FromArray(std::array{0.5f}, 1), (Color{0.5f, 0, 0, 1}));
    EXPECT_EQ(FromArray(std::array{1.0f, 1.0f, 1.0f, 0.5f}, 1).a, 0.5f);
    EXPECT_EQ(FromArray(std::array{1.0f, 1.0f, 1.0f, 0.5f, 0.0f}, 1).a, 1);
}

} // namespace
