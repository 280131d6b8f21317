/*
 * Checks the HUD's currency counter: its slide between a hidden and a shown position, and its
 * number, which counts up or is set at once. Both run over frames and may be cut short by a later
 * call, after which the last call alone decides the outcome.
 */
#include "liveops/seasonal_event/HudCurrencyView.h"

#include "engine/ui/Rect.h"
#include "support/CanvasTest.h"

namespace game {
namespace {

using namespace engine;

class HudCurrencyViewTest : public CanvasTest {
protected:
    HudCurrencyViewTest() : view(&canvas->Object().AddChild<HudCurrencyView>("canes", Sprite::Circle())) {
        // The hidden position comes first and the shown one second.
        view->SetPositions({-200, 0}, {0, 0});
        RunFrames();
    }

    /// The pill, which carries the icon.
    Vec2 ContentPosition() const {
        // The slide moves the pill and not the view's own object, so the position is read from the
        // icon's parent.
        return view->TargetPosition().Object().Parent()->Get<ui::Rect>()->AnchoredPosition();
    }

    Ref<HudCurrencyView> view;
};

TEST_F(HudCurrencyViewTest, ItSlidesInWithAnOvershootAndOutBeforeHiding) {
    view->SetEnabled(false, true);
    EXPECT_EQ(ContentPosition(), Vec2(-200, 0));
    EXPECT_TRUE(view->Object().IsActive()) << "hidden at once, it only moves aside";

    view->SetEnabled(true, false);
    float rightmost = -200;
    // Followed frame by frame, since the overshoot past 0 is over by the time the slide ends.
    for (int frame = 0; frame < 15; ++frame) {
        RunFrames();
        rightmost = std::max(rightmost, ContentPosition().x);
    }
    EXPECT_EQ(ContentPosition(), Vec2(0, 0));
    EXPECT_GT(rightmost, 1) << "a back-out ease";

    view->SetEnabled(false, false);
    // Midway through the slide out: the view must stay active until the end, or the slide would
    // not be seen.
    RunSeconds(0.1);
    EXPECT_TRUE(view->Object().IsActive());
    EXPECT_LT(ContentPosition().x, 0);
    RunSeconds(0.15);
    EXPECT_FALSE(view->Object().IsActive());
    EXPECT_EQ(ContentPosition(), Vec2(-200, 0));

    view->SetEnabled(true, true);
    EXPECT_TRUE(view->Object().IsActive());
    EXPECT_EQ(ContentPosition(), Vec2(0, 0));
}

TEST_F(HudCurrencyViewTest, ASlideCutShortByAnotherEndsWhereTheLastOneSays) {
    view->SetEnabled(true, false);
    RunSeconds(0.1);
    view->SetEnabled(false, false);
    // No frame runs between these calls. The wait after them outlasts a whole slide, so an ending
    // left over from the slide out would have hidden the view.
    view->SetEnabled(true, true);
    RunSeconds(0.5);
    EXPECT_TRUE(view->Object().IsActive()) << "the first slide out no longer hides it";
    EXPECT_EQ(ContentPosition(), Vec2(0, 0));
}

TEST_F(HudCurrencyViewTest, TheValueCountsUpOrIsSetAtOnce) {
    view->SetValue(7, false);
    EXPECT_EQ(view->Value(), 7);
    RunFrames();
    EXPECT_EQ(TextOf("canes/content/value"), "7");

    view->Increment(10, true);
    // Halfway through the count from 7 to 17, so the value must lie strictly between them.
    RunSeconds(0.25);
    EXPECT_GT(view->Value(), 7);
    EXPECT_LT(view->Value(), 17);
    EXPECT_EQ(TextOf("canes/content/value"), std::to_string(view->Value())) << "the text follows each step";
    RunSeconds(0.3);
    EXPECT_EQ(view->Value(), 17);

    view->SetValue(40, true);
    view->SetValue(3, false);
    // Long enough for the count towards 40 to have ended, had it still been running.
    RunSeconds(0.6);
    EXPECT_EQ(view->Value(), 3) << "a value set at once stops the count";
    EXPECT_EQ(TextOf("canes/content/value"), "3");
}

} // namespace
} // namespace game
