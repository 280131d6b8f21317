/*
 * Presses buttons on a test canvas and checks the scale, size and position that QuibButton gives
 * them.
 */
#include "ui_toolkit/buttons/QuibButton.h"

#include "support/CanvasTest.h"

namespace game {
namespace {

using namespace engine;
using QuibButtonTest = CanvasTest;

constexpr Vec2 MIDDLE{270, 480};

TEST_F(QuibButtonTest, ShrinksWhileHeldAndAlwaysReturnsToItsRestingScale) {
    auto& button = canvas->Object().AddChild<ui::Button>("button").Sized(100);
    button.Object().SetLocalScale(2);
    button.Object().Add<QuibButton>();
    const auto scaleSoon = [&] { return RunSeconds(0.2), button.Object().LocalScale().x; };

    Press(MIDDLE);
    // Held, it shrinks in proportion to its resting scale: 2 * 0.91 = 1.82.
    EXPECT_FLOAT_EQ(scaleSoon(), 1.82f);
    Release();
    TapAt(MIDDLE);
    EXPECT_EQ(scaleSoon(), 2);

    // Hiding the button in mid-press must undo the shrink without waiting for the release.
    Press(MIDDLE);
    button.SetVisible(false);
    EXPECT_EQ(scaleSoon(), 2);
    Release();

    button.SetVisible(true);
    button.SetInteractable(false);
    Press(MIDDLE);
    EXPECT_EQ(scaleSoon(), 2);
}

TEST_F(QuibButtonTest, TakesWholeEvenUnitsUnlessToldNotTo) {
    for (const bool overridden : {false, true}) {
        auto& image = canvas->Object()
                          .AddChild<ui::Image>("button", Sprite(Shape{}, {64, 64}))
                          .Sized(100.5f, 45)
                          .At(3.5f, -0.5f);
        image.Object().Add<ui::Button>();
        image.Object().Add<QuibButton>().overridePixelPerfect = overridden;
        RunFrames();
        // 100.5 goes up to the even 102, while 45 goes to 64, the sprite's own height, rather than
        // 46. The position goes down to whole units: 3.5 to 3 and -0.5 to -1.
        EXPECT_EQ(image.GetRect().Size(), overridden ? Vec2(100.5f, 45) : Vec2(102, 64));
        EXPECT_EQ(image.GetRect().AnchoredPosition(), overridden ? Vec2(3.5f, -0.5f) : Vec2(3, -1));
    }
}

} // namespace
} // namespace game
