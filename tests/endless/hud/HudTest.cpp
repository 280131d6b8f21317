/*
 * Puts the endless mode's screen on a test canvas over a bare GameManager and checks its bar,
 * panels, toasts and score texts. A test sets the manager's fields, calls the HUD and lets time
 * run, because most changes are eased or delayed. Labels and buttons are found by their path in
 * the canvas. Where a panel or toast has to work while game time is stopped, the time scale is 0
 * during the run, and this scale is shared by everything in the engine.
 */
#include "endless/core/EndlessPrefs.h"
#include "endless/core/EndlessScene.h"
#include "endless/core/GameManager.h"
#include "endless/field/EndlessHole.h"
#include "endless/hud/AddScoreText.h"
#include "endless/hud/CurrencyPanel.h"
#include "endless/hud/LevelSlider.h"
#include "endless/hud/UIManager.h"
#include "endless/hud/WinPanel.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "host/java/desktop/DesktopJavaSide.h"
#include "support/CanvasTest.h"

namespace game::endless {
namespace {

using engine::World;

/// The screen of the endless scene over a bare level loop.
class HudTest : public CanvasTest {
protected:
    HudTest() {
        manager = World::Create("GameManager").Add<GameManager>();
        engine::SceneObject& root = World::MainScene().Root();
        EndlessPlaces places{root, World::Create("World"), canvas->Object()};
        AddHud(places);
        // The loop looks for a level won while away a frame after its start: that look is over before a
        // test sets its own progress.
        RunFrames(2);
    }

    static UIManager& Hud() { return *UIManager::Instance(); }

    /// The native ad and the interstitial that the win panel asks for.
    DesktopJavaSide java{"common"};
    engine::Ref<GameManager> manager;
};

// The target is the plain share, points over requirement, and is not clamped: 4 / 10 gives 0.4 and
// 1234 / 10 gives 123.4. Only the shown fill stops at 1. The label shortens thousands with a
// decimal comma, so 1234 reads 1,23k.
TEST_F(HudTest, TheBarAimsAtTheShareOfTheRequirementAndEasesThere) {
    manager->PointsToCompleteLevel = 10;
    manager->LevelPoints = 4;
    Hud().SetNeededPointsText(10);
    Hud().UpdateLevelPoints();
    EXPECT_FLOAT_EQ(Hud().SliderTarget(), 0.4f);
    EXPECT_EQ(TextOf("levelBar/bar/label"), "4 / 10");

    manager->LevelPoints = 1234;
    Hud().AddPointsToSlider(1230);
    EXPECT_FLOAT_EQ(Hud().SliderTarget(), 123.4f);
    EXPECT_EQ(TextOf("levelBar/bar/label"), "1,23k / 10");
    RunSeconds(2);
    EXPECT_NEAR(Hud().Slider().Shown(), 1, 0.001f) << "a gain past the requirement fills the bar";

    Hud().SetSliderTarget(0.5f);
    // The bar comes down from 1, so after a tenth of a second it must still be above its target of
    // 0.5.
    RunSeconds(0.1);
    EXPECT_GT(Hud().Slider().Shown(), 0.5f) << "it eases, it does not jump";
    RunSeconds(2);
    EXPECT_NEAR(Hud().Slider().Shown(), 0.5f, 0.01f);
}

// The panel slides between a place beyond the edge and MARGIN inside it. The pickups come at 0 s
// and 1 s: at 2 s the panel is still in, because the second one started its stay afresh, and at 3
// s it is back at its starting x.
TEST_F(HudTest, EachPickupPutsOffTheCoinPanelsSlideOut) {
    CurrencyPanel& coins = Hud().CoinsPanel();
    const float out = coins.GetRect().AnchoredPosition().x;
    EXPECT_GT(out, CurrencyPanel::SIZE.x) << "it starts beyond the screen's edge";
    Hud().ShowCoins();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(coins.GetRect().AnchoredPosition().x, -CurrencyPanel::MARGIN);
    Hud().ShowCoins();
    RunSeconds(1);
    EXPECT_TRUE(coins.IsIn()) << "2 s after the first pickup, but 1 s after the second";
    EXPECT_FLOAT_EQ(coins.GetRect().AnchoredPosition().x, -CurrencyPanel::MARGIN);
    RunSeconds(1);
    EXPECT_FALSE(coins.IsIn());
    EXPECT_FLOAT_EQ(coins.GetRect().AnchoredPosition().x, out);
    EXPECT_FALSE(Hud().GemsPanel().IsIn()) << "the gems' panel has its own pickups";
}

TEST_F(HudTest, TheWinPanelStopsGameTimeAndPlaysOnRealTime) {
    manager->Level = 7;
    manager->LevelPoints = 1500;
    Hud().OpenWinMenu();
    EXPECT_EQ(engine::Time::Scale(), 0);
    // Game time stands still here, so whatever moves during this run is on the unscaled clock.
    RunSeconds(0.5);
    WinPanel& win = *Hud().winPanel;
    EXPECT_FLOAT_EQ(win.Popup().Card().Object().LocalScale().x, 1) << "its pop ran on the unscaled clock";
    EXPECT_EQ(TextOf("win/popup/card/ribbon/band/title"), "Level 7 complete");
    EXPECT_EQ(TextOf("claim/face/content/label"), "Claim 1,5k<sprite name=Star>");
    // The second button offers twice the level's points: 2 x 1500 = 3000, written 3k without empty
    // decimals.
    EXPECT_EQ(TextOf("double/face/content/label"), "3k<sprite name=Star>");

    manager->blocker = &World::Create("blocker");
    // Closing gives game time back at once, while the card is still on screen. The blocker has to
    // stay on until the panel is really gone: it is still there after 0.5 s and off by 1.1 s.
    Hud().CloseWinMenu();
    EXPECT_EQ(engine::Time::Scale(), 1);
    RunSeconds(0.5);
    EXPECT_TRUE(win.IsUp()) << "the card waits 0.65 s before it shrinks";
    EXPECT_TRUE(manager->blocker->IsActiveSelf());
    RunSeconds(0.6);
    EXPECT_FALSE(win.IsUp());
    EXPECT_FALSE(manager->blocker->IsActiveSelf()) << "the blocker goes with the panel";
}

// A tap on one button switches both off, so a win cannot be claimed by the second button as well.
// Opening the menu again is what makes them tappable, even though it was not closed in between.
TEST_F(HudTest, AClaimTapIsTakenOnceAWin) {
    Hud().OpenWinMenu();
    RunSeconds(0.5);
    Tap("claim");
    EXPECT_FALSE(ui::FindWidget("double")->tappable) << "one claim a win";
    EXPECT_FALSE(ui::FindWidget("claim")->tappable);
    Hud().OpenWinMenu();
    RunSeconds(0.5);
    EXPECT_TRUE(ui::FindWidget("double")->tappable) << "the next win offers both again";
}

TEST_F(HudTest, AToastShowsOnceALevelAndPaysOnceAShowing) {
    manager->PointsToCompleteLevel = 1003;
    manager->Points = 10;
    AnnounceToast& cleared = *AnnounceToast::Instance();
    cleared.Show();
    RunSeconds(1);
    EXPECT_TRUE(cleared.IsShowing());
    // The bonus is a quarter of the level's requirement in whole stars: 1003 / 4 gives 250. The
    // total so goes from 10 to 260 by the tap, and to 510 by the second showing.
    EXPECT_EQ(TextOf("cleared/card/canvas/slot/panel/content/amount/bonus"), "+250<sprite name=Star>");
    Tap("cleared/card/canvas/slot/panel/collect");
    EXPECT_EQ(manager->Points, 260);
    EXPECT_EQ(LoadWhole(keys::POINTS), 260) << "toast stars are saved as they are gained";
    RunSeconds(0.5);
    EXPECT_FALSE(cleared.IsShowing()) << "a tap takes it away";

    cleared.Show();
    RunSeconds(1);
    EXPECT_FALSE(cleared.IsShowing()) << "not twice in one level";
    // The first showing used up this flag, and until it is set again Show does nothing. The test
    // sets it by hand in place of a level-up.
    cleared.canShow = true;
    cleared.Show();
    RunSeconds(1);
    EXPECT_TRUE(cleared.IsShowing()) << "a level-up lets it show again";
    RunSeconds(3);
    EXPECT_FALSE(cleared.IsShowing());
    EXPECT_EQ(manager->Points, 510) << "one left alone pays as it goes, once";
}

TEST_F(HudTest, TheLevelUpToastShowsTheNewLevelsModelAfterTwoSeconds) {
    ToastManager& toast = *ToastManager::Instance();
    toast.objects = {"basic_car", "basic_house", "basic_tree", "basic_person"};
    manager->Level = 8;
    manager->PointsToCompleteLevel = 400;
    toast.Show();
    // The level counts from 1 and the models from 0, and the levels go round the list: with four
    // models, level 8 gives index 3. The choice is made in Show itself, before the toast appears.
    EXPECT_EQ(toast.ShownModel(), 3) << "a multiple of the model count shows the last one";
    // The win panel's stop of game time does not hold it up.
    engine::Time::SetScale(0);
    // The toast is due 2 s after Show on the real clock, so it is not there at 1.5 s and is there
    // at 2.5 s.
    RunSeconds(1.5);
    EXPECT_FALSE(toast.IsShowing());
    RunSeconds(1);
    EXPECT_TRUE(toast.IsShowing());
    EXPECT_EQ(TextOf("levelUp/card/canvas/slot/panel/ribbon/band/title"), "Level 8");
    Tap("levelUp/card/canvas/slot/panel/collect");
    Tap("levelUp/card/canvas/slot/panel/collect");
    // The bonus is again a quarter of the requirement, 400 / 4 = 100, and the second tap adds
    // nothing.
    EXPECT_EQ(manager->Points, 100) << "a tap pays once";
    RunSeconds(3);
    EXPECT_FALSE(toast.IsShowing());
    engine::Time::SetScale(1);
}

TEST_F(HudTest, APowerUpButtonFadesWhileTheHoleIsUnderItAndScoresRiseFromTheirPoint) {
    engine::SceneObject& eye = World::Create("Camera");
    eye.Add<engine::Camera>();
    // Looking at the origin puts that point in the middle of the screen, below the centred area
    // and away from the one in the corner. Only the first group should therefore fade, down to
    // 0.3.
    eye.SetPosition({0, 30, -20});
    eye.LookAt({0, 0, 0});
    World::Create("Hole").Add<EndlessHole>();
    ui::Rect& over = canvas->Object().AddChild<ui::Rect>("over").Sized(200, 200).At(ui::CENTER);
    ui::Rect& aside = canvas->Object().AddChild<ui::Rect>("aside").Sized(100, 100).At(ui::TOP_LEFT);
    ui::CanvasGroup& overGroup = over.Object().Add<ui::CanvasGroup>();
    ui::CanvasGroup& asideGroup = aside.Object().Add<ui::CanvasGroup>();
    Hud().SetPowerUpAreas(&over, &overGroup, &aside, &asideGroup);
    RunSeconds(0.1);
    EXPECT_GT(overGroup.Alpha(), 0.5f) << "it eases";
    RunSeconds(2);
    EXPECT_NEAR(overGroup.Alpha(), 0.3f, 0.01f);
    EXPECT_FLOAT_EQ(asideGroup.Alpha(), 1);

    const engine::Ref<AddScoreText> text = AddScoreText::Show({0, 0, 0}, "+5<sprite name=Star>");
    // The text removes itself at the end of its life and the reference then turns empty, which the
    // last check relies on. Here it has to be valid, since its rectangle is used next.
    ASSERT_TRUE(text);
    RunFrames();
    EXPECT_TRUE(over.Contains(text->GetRect().ScreenCenter())) << "it starts over the hole";
    RunSeconds(AddScoreText::DURATION + 0.1);
    EXPECT_FALSE(text) << "and ends with its life";
}

} // namespace
} // namespace game::endless
