/*
 * Plays views, panels and toasts and checks what shows after a given number of frames or seconds.
 * Each test builds its own widgets, starts an animation and advances time in steps that fall
 * around an expected change. Where the order of events matters, signals append words to notes, and
 * one comparison at the end checks both order and count.
 */
#include "KitTest.h"
#include "engine/ui/Button.h"
#include "ui_toolkit/ToastController.h"
#include "ui_toolkit/panels/QuibLoadingPanel.h"
#include "ui_toolkit/panels/QuibPanel.h"
#include "ui_toolkit/panels/View.h"
#include "ui_toolkit/views/AnimationSequenceController.h"
#include "ui_toolkit/views/FadeAnimationView.h"
#include "ui_toolkit/views/MoveAnimationView.h"
#include "ui_toolkit/views/UiScaleAnimationView.h"

using namespace engine;
using namespace game;

namespace {

using ViewsTest = KitTest;

TEST_F(ViewsTest, ASequenceBringsItsViewsInOneByOneAndTakesThemOutInReverse) {
    ui::Image& faded = AddBox().Tinted(WHITE.WithAlpha(0.6f));
    auto& move = AddBox().At(10, 20).Object().Add<MoveAnimationView>();
    move.outPosition = MoveAnimationView::Directions::Top;
    auto& scale = AddBox().Object().Add<UiScaleAnimationView>();
    auto& controller = canvas.Add<AnimationSequenceController>();

    const Promise entered = controller.Play({faded.Object().Add<FadeAnimationView>(), move, scale});
    // Entry starts from the left, 10 - 540 = -530, though outPosition is Top: that setting steers
    // only the way out, which ends at 20 + 960 = 980.
    EXPECT_EQ(move.GetRect().AnchoredPosition(), Vec2(-530, 20));
    RunFrames(9);
    EXPECT_TRUE(move.Object().IsActive());
    EXPECT_FALSE(scale.Object().IsActive());
    RunFrames(5);
    EXPECT_FALSE(entered.IsResolved());
    RunFrames(2);
    EXPECT_TRUE(entered.IsResolved());
    EXPECT_EQ(scale.Object().LocalScale(), Vec3(1));

    controller.Play(false);
    RunFrames(8);
    EXPECT_EQ(scale.Object().LocalScale(), Vec3(0));
    // The exit runs backwards, so the scaled box is gone while the first one still has its own
    // alpha of 0.6.
    EXPECT_FLOAT_EQ(faded.Alpha(), 0.6f);
    RunSeconds(1);
    EXPECT_EQ(move.GetRect().AnchoredPosition(), Vec2(10, 980));
    EXPECT_EQ(faded.Alpha(), 0);
}

TEST_F(ViewsTest, AnInterruptedPlayStillSettlesAndDoesNotCarryOn) {
    auto& first = AddBox().Object().Add<UiScaleAnimationView>();
    auto& second = AddBox().Object().Add<FadeAnimationView>();
    const Promise alone = first.Play(true, true);
    auto& controller = canvas.Add<AnimationSequenceController>();
    const Promise abandoned = controller.Play({first, second});
    EXPECT_TRUE(alone.IsResolved());

    // Connected after the abandoned play began, so a single '2' shows that only the replay reached
    // the second view. Play(true) takes no list and reuses the two views given before.
    second.StartPlay.Connect(this, [this](auto&) { notes += '2'; });
    const Promise replayed = controller.Play(true);
    EXPECT_TRUE(abandoned.IsResolved());
    RunSeconds(1);
    EXPECT_TRUE(replayed.IsResolved());
    EXPECT_TRUE(first.Object().IsActive());
    EXPECT_EQ(notes, "2");
}

TEST_F(ViewsTest, AMoveOutsideACanvasStaysWhereItIs) {
    auto& move =
        World::Create("loose").AddChild<ui::Image>("box").At(10, 20).Object().Add<MoveAnimationView>();
    const Promise played = move.Play(false, true);
    RunSeconds(1);
    EXPECT_TRUE(played.IsResolved());
    EXPECT_EQ(move.GetRect().AnchoredPosition(), Vec2(10, 20));
}

TEST_F(ViewsTest, APanelSettlesAtExactlyOneHoweverOftenItIsReopened) {
    SceneObject& panel = AddBox().Object().Add<QuibPanel>().Object();
    RunFrames(10);
    panel.SetActive(false);
    panel.SetActive(true);
    RunFrames(1);
    // Reactivating starts the growth afresh, hence the small scale one frame later. At 30 frames
    // the comparison is exact, so a remainder such as 0.999 would fail.
    EXPECT_LT(panel.LocalScale().x, 0.9f);
    RunFrames(29);
    EXPECT_EQ(panel.LocalScale(), Vec3(1));
}

TEST_F(ViewsTest, ALoadingPanelShowsItsContentOnlyWhileFullyIn) {
    auto& panel = canvas.AddChild<QuibLoadingPanel>("loading");
    panel.fadeInSettings.duration = panel.fadeOutSettings.duration = 0.5f;
    panel.FadeInComplete.Connect(this, [this](auto&) { notes += "in "; });
    panel.FadeOutComplete.Connect(this, [this](auto&) { notes += "out "; });
    panel.FadeIn();
    // Half a second is 30 frames at 60 a second: the content must still be hidden at 29 and appear
    // at 30.
    RunFrames(29);
    EXPECT_FALSE(panel.Content().Object().IsActive());
    RunFrames(1);
    EXPECT_TRUE(panel.Content().Object().IsActive());

    // With the scale at zero, the fade-out can finish only if it counts unscaled time.
    Time::SetScale(0);
    panel.StartRoutine(panel.FadeOutAsync());
    RunSeconds(0.6);
    EXPECT_EQ(panel.Object().Get<ui::CanvasGroup>()->Alpha(), 0);
    EXPECT_EQ(notes, "in out ");
}

TEST_F(ViewsTest, AViewTakesTapsOnlyOnceItHasFadedIn) {
    struct Sheet : game::View<Sheet> {};
    auto& sheet = canvas.AddChild<Sheet>("sheet");
    sheet.OnTransitionFinished.Connect(this, [this] { notes += "done "; });
    sheet.Object().AddChild<ui::Button>("button").Clicked.Connect(this, [this] { notes += "tap "; });
    sheet.Hide();
    RunSeconds(0.5);
    Sheet::Instance()->Show();
    // This tap comes before the fade-in is over and must leave no note. Only one "done" is
    // expected too, although Hide had half a second to finish.
    Swipe({0, 0});
    RunSeconds(0.3);
    Swipe({0, 0});
    EXPECT_EQ(notes, "done tap ");
}

TEST_F(ViewsTest, ASecondToastGetsItsFullTime) {
    SceneObject& host = World::Create("Toasts").Add<ToastController>().Object();
    ToastController::Instance->Show("first");
    RunSeconds(1);
    // At the check below the first toast is 3.1 seconds old and this one 2.1. A countdown left
    // over from the first would have removed the label by then, since a toast is gone within 2.6
    // seconds.
    ToastController::Instance->Show("Réessayez, 请稍后");
    RunSeconds(2.1);
    ASSERT_TRUE(host.GetInChildren<ui::Label>());
    EXPECT_EQ(host.GetInChildren<ui::Label>()->Text(), "RÉESSAYEZ, 请稍后");
    EXPECT_EQ(host.GetInChildren<ui::CanvasGroup>()->Alpha(), 1);
    RunSeconds(0.5);
    EXPECT_FALSE(host.GetInChildren<ui::Label>());
}

} // namespace
