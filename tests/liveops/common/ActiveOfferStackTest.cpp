/*
 * Runs the stack of side-offer buttons, and the countdown inside them, through real frames on a
 * test canvas and measures where things end up on screen. Showing a button hands it to the stack,
 * which keeps one slot per button sorted by order, centres the column in its room and shrinks it
 * when it is too tall; hiding gives the slot back. Slots and animations settle over frames, so the
 * tests let time run before they measure.
 */
#include "liveops/common/AbstractStackableButtonView.h"
#include "liveops/common/ActiveOfferStackController.h"

#include "engine/ui/Label.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "support/CanvasTest.h"
#include "ui_toolkit/theme/Theme.h"

#include <algorithm>

namespace game {
namespace {

using namespace engine;
using ui::Area;

/// A side button of any kind, as the seasonal event's or the special map's will be.
class KindButton final : public AbstractStackableButtonView {
public:
    explicit KindButton(int order) : _order(order) {}

    int Order() const override { return _order; }
    // Goes up only when a Show takes effect, which tells a real show from one the button ignored.
    int shows = 0;

private:
    void OnShow() override { ++shows; }

    int _order;
};

/// A column of side offers 400 units tall at the right of the screen, with the stack switched on.
class ActiveOfferStackTest : public CanvasTest {
protected:
    // The order matters: the loader must exist before Instance() can find it, and the feature is
    // on before the stack is added. The closing frame lets the stack start before a test shows its
    // first button.
    ActiveOfferStackTest() {
        // Found once, then switched off, so that its wait for the game's SDK never loads the home.
        World::Create("loader").Add<ABTestLoader>();
        ABTestLoader::Instance()->Object().SetActive(false);
        FeatureManager::Config().SpecialMapV2.Override(true);
        column = theme::AddRect(*canvas, "column").Sized(96, COLUMN_HEIGHT).At(ui::RIGHT, {-12, 0});
        view = column->Object().AddChild<ActiveOfferStackView>("offerStack");
        stack = view->Object().Add<ActiveOfferStackController>(*view);
        RunFrames();
    }

    // The order is also part of the object's name, as in "kind3", so paths such as "kind3/button"
    // find one button only while a test uses each order once.
    KindButton& AddButton(int order) {
        // Where the home would put it without the stack: beside the column.
        auto& button = canvas->Object().AddChild<KindButton>(fmt::format("kind{}", order), order);
        button.GetRect().At(ui::LEFT);
        return button;
    }

    static Area Place(const KindButton& button) { return button.GetRect().ScreenArea(); }

    static constexpr float COLUMN_HEIGHT = 400;

    Ref<ui::Rect> column;
    Ref<ActiveOfferStackView> view;
    Ref<ActiveOfferStackController> stack;
};

TEST_F(ActiveOfferStackTest, ButtonsStandInTheOrderOfTheirKindsWithoutOverlapAndCentred) {
    // Made and shown in the order 3, 0, 1, so neither the order of creation nor that of showing
    // could give the expected column.
    KindButton& seasonal = AddButton(3);
    KindButton& special = AddButton(0);
    KindButton& map = AddButton(1);
    for (KindButton* button : {&seasonal, &special, &map}) {
        button->Show(60, false);
    }
    RunSeconds(1);
    const std::vector<Area> places{Place(special), Place(map), Place(seasonal)};
    for (std::size_t i = 1; i < places.size(); ++i) {
        // The screen's y goes up: each button stands a padding below the one before.
        EXPECT_NEAR(places[i - 1].min.y - places[i].max.y, view->padding, 0.5f) << i;
        EXPECT_NEAR(places[i].min.x, places[0].min.x, 0.5f) << "one column";
    }
    const Area room = view->GetRect().ScreenArea();
    // A slot is a button plus the padding below it, so the column ends one padding under the last
    // button. Leaving that padding out would put the middle half a padding too high.
    const float middle = (places.front().max.y + places.back().min.y - view->padding) / 2;
    EXPECT_NEAR(middle, room.Center().y, 0.5f);
    EXPECT_EQ(special.shows, 1);
}

TEST_F(ActiveOfferStackTest, AColumnTallerThanItsRoomShrinksToFitAndGrowsBackAsButtonsLeave) {
    std::vector<KindButton*> buttons;
    for (int order : {0, 1, 2, 3}) {
        buttons.push_back(&AddButton(order));
        buttons.back()->Show(60, true);
    }
    RunSeconds(1);
    // Four slots, each a button and its padding, have to come to more than the 400 units of room.
    // If a slot were 125 units, the total would be 500 and the scale 400 / 500 = 0.8.
    const float total = 4 * (AbstractStackableButtonView::SIZE.y + view->padding);
    EXPECT_NEAR(view->Object().LocalScale().y, COLUMN_HEIGHT / total, 0.001f);
    EXPECT_GE(Place(*buttons.back()).min.y, column->ScreenArea().min.y - 0.5f);
    EXPECT_LE(Place(*buttons.front()).max.y, column->ScreenArea().max.y + 0.5f);

    // One button leaves with the animation and one without, since both ways must free the slot.
    // They are the middle two, so the outer ones have a gap to close.
    buttons[1]->Hide(false);
    buttons[2]->Hide(true);
    RunSeconds(1);
    EXPECT_FALSE(buttons[1]->Object().IsActiveSelf());
    EXPECT_EQ(stack->Slots().size(), 2u);
    // Two slots fit in the room, and the scale then stops at 1 rather than stretching the column
    // to fill it.
    EXPECT_FLOAT_EQ(view->Object().LocalScale().y, 1);
    EXPECT_NEAR(Place(*buttons[0]).min.y - Place(*buttons[3]).max.y, view->padding, 0.5f) << "closed up";
}

TEST_F(ActiveOfferStackTest, ATallerScreenLaysTheColumnOutAgain) {
    KindButton& button = AddButton(0);
    button.Show(60, true);
    RunSeconds(0.5);
    const float before = Place(button).Center().y;
    // The column is anchored by its middle, so 200 more units go half up and half down and the
    // centre stays put.
    column->Tall(COLUMN_HEIGHT + 200);
    RunSeconds(0.5);
    EXPECT_NEAR(Place(button).Center().y, before, 0.5f) << "the column stays centred on its middle";
    // With a button of height h and padding p, the slot's top is (h + p) / 2 above the centre and
    // the button's middle h / 2 below that top, which leaves it p / 2 above the centre.
    EXPECT_NEAR(Place(button).Center().y, view->GetRect().ScreenCenter().y + view->padding / 2, 0.5f);
}

TEST_F(ActiveOfferStackTest, WhileSwitchedOffTheStackIgnoresButtonsAndLeavesThemWhereTheyStand) {
    // The stack has already started with the feature on, so this passes only if the switch is read
    // when a button is shown.
    FeatureManager::Config().SpecialMapV2.Override(false);
    KindButton& button = AddButton(2);
    RunFrames();
    const Area before = Place(button);
    button.Show(60, true);
    RunSeconds(0.5);
    EXPECT_TRUE(stack->Slots().empty());
    EXPECT_EQ(button.Object().Parent(), &canvas->Object());
    EXPECT_NEAR(Place(button).min.y, before.min.y, 0.5f);
    EXPECT_TRUE(button.IsShown());
}

TEST_F(ActiveOfferStackTest, AButtonAddedTwiceKeepsItsFirstOrder) {
    KindButton& first = AddButton(0);
    KindButton& second = AddButton(1);
    first.Show(60, true);
    second.Show(60, true);
    // Had the 5 replaced the 0, the first button would now stand behind the second, whose order is
    // 1, and the front slot would be the wrong one.
    stack->AddOffer(first.GetRect(), 5);
    ASSERT_EQ(stack->Slots().size(), 2u);
    EXPECT_EQ(stack->Slots().front().transform.Get(), &first.GetRect());
    EXPECT_EQ(stack->Slots().front().order, 0);
}

TEST_F(ActiveOfferStackTest, AShownButtonKeepsItsCountdownAndAHideUndoneInTimeKeepsItsSlot) {
    KindButton& button = AddButton(3);
    int finished = 0;
    button.TimerFinish.Connect(&button, [&finished] { ++finished; });
    button.Show(3, false);
    // One whole second has passed, so 3 has become 2. Had the next Show restarted the countdown,
    // the text would be 01:40.
    RunSeconds(1.2);
    button.Show(100, false);
    EXPECT_EQ(TextOf("kind3/button/face/timer"), "00:02") << "the second Show changes nothing";
    EXPECT_EQ(button.shows, 1);
    // Together with the 1.2 seconds before, this passes the 3 seconds of the first Show, so the
    // countdown ends here.
    RunSeconds(2.5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(button.IsShown()) << "the owner hides it";

    button.Hide(false);
    // A few frames leave the hide still under way, so the next Show has to cancel it and keep the
    // slot, not add a second one.
    RunFrames(3);
    button.Show(100, false);
    RunSeconds(0.5);
    EXPECT_TRUE(button.Object().IsActiveSelf()) << "the hide's end never came";
    EXPECT_EQ(stack->Slots().size(), 1u);
    EXPECT_EQ(button.shows, 2);
    // This Show counts as a new one, unlike the repeated Show earlier: 100 seconds is 1 minute 40,
    // and half a second takes nothing off yet.
    EXPECT_EQ(TextOf("kind3/button/face/timer"), "01:40");
}

TEST_F(ActiveOfferStackTest, ATapOnTheButtonReachesItsOwner) {
    KindButton& button = AddButton(1);
    int clicks = 0;
    button.Click.Connect(&button, [&clicks] { ++clicks; });
    button.Show(60, false);
    RunSeconds(0.5);
    Tap("kind1/button");
    EXPECT_EQ(clicks, 1);
}

/// A label with its countdown.
class TimerViewTest : public CanvasTest {
protected:
    // Must stay above the timer: members are initialised in the order they are declared, and the
    // timer is built from this label.
    ui::Label& label = theme::AddText(*canvas, "timer");
    TimerView& timer = label.Object().Add<TimerView>(label);
};

TEST_F(TimerViewTest, ShowsMinutesAndSecondsOrDaysAndHours) {
    // Without days, the minutes wrap at the hour, so 3600 reads 00:00. With days, 90000 = 86400 +
    // 3600 gives 1d 1h, and 3599 rounds down to 0 hours.
    struct Case {
        int seconds;
        bool daysHours;
        const char* text;
    };
    // In English, the tests' language.
    for (const Case& c : {Case{0, false, "00:00"},
                          {61, false, "01:01"},
                          {3599, false, "59:59"},
                          {3600, false, "00:00"},
                          {90000, true, "1d 1h"},
                          {3599, true, "0d 0h"}}) {
        EXPECT_EQ(TimerView::Format(c.seconds, c.daysHours), c.text) << c.seconds;
    }
}

TEST_F(TimerViewTest, CountsOneSecondAFrameAtMostAndFinishesOnce) {
    int finished = 0;
    timer.Finish.Connect(&timer, [&finished] { ++finished; });
    timer.StartTimer(3);
    RunFrames();
    EXPECT_EQ(label.Text(), "00:03");
    RunSeconds(1.01);
    EXPECT_EQ(timer.Seconds(), 2);
    timer.StopTimer();
    // Longer than the two seconds left, so a timer that ran on regardless would have reached zero
    // by now.
    RunSeconds(5);
    EXPECT_EQ(timer.Seconds(), 2) << "stopped";
    timer.ResumeTimer();
    RunSeconds(2.5);
    EXPECT_EQ(label.Text(), "00:00");
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerViewTest, ATimerStartedAtNothingNeverFinishes) {
    int finished = 0;
    timer.Finish.Connect(&timer, [&finished] { ++finished; });
    // The text is still written, but Finish belongs to a countdown that reaches zero, and this one
    // has nothing to count.
    timer.StartTimer(0);
    RunSeconds(3);
    EXPECT_EQ(label.Text(), "00:00");
    EXPECT_EQ(finished, 0);
}

} // namespace
} // namespace game
