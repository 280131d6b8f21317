/*
 * Drives widgets through simulated pointer, wheel and keyboard input and checks what they report.
 * The fixture's helpers press, move and release at screen positions and run frames, because input
 * reaches the widgets as frames pass. The inspection functions look at the same tree from outside,
 * so several tests hold their report against what a real tap does. Widgets without an anchor sit
 * in the middle of the canvas, which is why so many gestures start at one shared point.
 */
#include "engine/input/Input.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "support/CanvasTest.h"

namespace engine::ui {
namespace {

// The centre of the 540 by 960 canvas.
constexpr Vec2 MIDDLE{270, 480};

class PointerTest : public CanvasTest {
protected:
    // Every button made here counts into the same field, so a test with several buttons can't tell
    // from the count which of them was clicked.
    Button& AddButton(SceneObject& parent) {
        Button& button = parent.AddChild<Button>("button").Sized(100);
        button.Clicked.Connect(this, [this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(PointerTest, TapsAndTheInspectionAgreeOnWhatCanBeTapped) {
    struct Case {
        const char* name;
        std::function<void(CanvasGroup&, Button&)> change;
        bool tappable;
    };
    // The cover is added after the button and is therefore drawn over it; it stops taps only once
    // it is made blocking.
    const auto cover = [](CanvasGroup& group) -> Image& {
        return group.Object().AddChild<Image>("cover", Sprite::Solid());
    };
    const Case cases[] = {
        {"plain", [](auto&, auto&) {}, true},
        {"under a picture", [&](auto& group, auto&) { cover(group); }, true},
        {"under a blocker", [&](auto& group, auto&) { cover(group).Blocking(); }, false},
        {"lifted over a blocker",
         [&](auto& group, Button& b) { cover(group).Blocking(), b.Object().Add<Canvas>(1); }, true},
        {"through a blocking part", [](auto&, Button& b) { b.Object().AddChild<Rect>("part").Blocking(); },
         true},
        {"scale 0", [](auto& group, auto&) { group.Object().SetLocalScale(0); }, false},
        {"switched off", [](auto&, auto& button) { button.SetInteractable(false); }, false},
        {"group switched off", [](auto& group, auto&) { group.SetInteractable(false); }, false},
        {"group lets taps through", [](auto& group, auto&) { group.SetBlocksInput(false); }, false},
        {"faded out", [](auto& group, auto&) { group.SetAlpha(0); }, false},
        {"masked away",
         [](CanvasGroup& g, Button& b) { g.Sized(9).At(200, 0).Object().Add<Mask>(), b.At(-200, 0); }, false},
    };
    for (const Case& c : cases) {
        auto& group = canvas->Object().AddChild<CanvasGroup>("group");
        // The button is created while the arguments are evaluated, before the change runs, so a
        // cover made by the change ends up on top.
        c.change(group, AddButton(group));
        const auto report = FindWidget("group/button");
        EXPECT_EQ(report && report->tappable, c.tappable) << c.name;
        TapAt(MIDDLE);
        // Reads the count and sets it back to 0, so that a click in one case can't be counted in
        // the next.
        EXPECT_EQ(std::exchange(clicks, 0), c.tappable ? 1 : 0) << c.name;
        // The next case looks up the same path, so the old group has to be gone by then.
        group.Object().Destroy();
        RunFrames();
    }
}

TEST_F(PointerTest, InspectionReportsTextRectAndAFreeSpot) {
    AddButton(*canvas).At(TOP_LEFT, {10, -20}).Object().AddChild<Label>("label", "<b>Go</b>");
    // The cover hides x from 0 to 90 and the button spans 10 to 110. Its centre at 60 is blocked,
    // and only the strip from 90 to 110 can still be tapped.
    canvas->Object().AddChild<Rect>("cover").Sized(90, 200).At(TOP_LEFT).Blocking();

    const auto report = FindWidget("button");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->path, "canvas/button");
    EXPECT_EQ(report->text, "<b>Go</b>");
    // The inspection measures y down from the top of the screen, unlike the layout, and gives a
    // width and height in place of a second corner.
    EXPECT_EQ(report->rect, Vec4(10, 20, 100, 100));
    // A name has to match as a whole; the tail of one finds nothing.
    EXPECT_FALSE(FindWidget("utton"));
    EXPECT_FALSE(FindWidget("label")->tapPoint);
    // This works only if the tap goes to the free strip rather than to the centre of the button.
    Tap("button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, InkIsTheBoxOfTheGlyphsAsDrawn) {
    // An upright "H" is as wide as its strokes and as tall as a capital, well inside the line.
    Label& plain =
        canvas->Object().AddChild<Label>("plain", "H", TextStyle{.size = 40}).At(TOP_LEFT, {100, -100});
    const Vec4 rect = FindWidget("plain")->rect;
    const Vec4 ink = *FindWidget("plain")->ink;
    // The ink must start inside the label's rectangle on both axes and be narrower than it, since
    // the rectangle also holds the space around the glyph.
    EXPECT_GT(ink.x, rect.x);
    EXPECT_GT(ink.y, rect.y);
    EXPECT_LT(ink.z, rect.z);
    EXPECT_NEAR(ink.w, 0.7f * 40, 3);

    plain.Object().SetLocalScale(2);
    EXPECT_NEAR(FindWidget("plain")->ink->w, 2 * ink.w, 1);
    plain.Object().SetLocalScale(1);
    plain.Object().SetLocalRotation(FromEuler({0, 0, 90}));
    // After a quarter turn the height of the letter becomes the width of its box, because the ink
    // is an upright box around what is on the screen.
    EXPECT_NEAR(FindWidget("plain")->ink->z, ink.w, 1);

    // A mask cuts it, but the screen's edge does not, so that text that runs off can be told; a button
    // reports the ink of the label that it shows.
    Rect& window = canvas->Object().AddChild<Rect>("window").Sized(200, 20).At(TOP_LEFT, {0, -300});
    window.Object().Add<Mask>();
    window.Object().AddChild<Label>("cut", "HHH", TextStyle{.size = 60});
    // Letters of size 60 are taller than the window, so the mask limits the ink to its 20 units.
    EXPECT_LE(FindWidget("cut")->ink->w, 20);
    canvas->Object().AddChild<Label>("beyond", "HHHH", TextStyle{.size = 40}).At(RIGHT, {60, 0});
    const Vec4 beyond = *FindWidget("beyond")->ink;
    // The label's right edge lies at 540 + 60 = 600, so ink beyond 560 shows that the screen's
    // edge at 540 did not cut it.
    EXPECT_GT(beyond.x + beyond.z, 560);
    AddButton(*canvas).At(BOTTOM).Object().AddChild<Label>("label", "Go");
    EXPECT_EQ(FindWidget("button")->ink, FindWidget("button/label")->ink);
}

TEST_F(PointerTest, AClickNeedsAnUnbrokenPressThatEndsOnTheButton) {
    Button& button = AddButton(*canvas);
    // Three presses that must not click: one leaves the button, one starts 200 units away and ends
    // on it, and one is cancelled by the input system while the pointer is still on it.
    Drag(MIDDLE, MIDDLE + Vec2(200, 0));
    Drag(MIDDLE + Vec2(200, 0), MIDDLE);
    Press(MIDDLE);
    Input::Get().ReleaseAll();
    RunFrames(2);
    EXPECT_EQ(clicks, 0);

    // The button reaches 50 units from its centre, and only 45 after the scaling. The release at
    // 48 is then outside, but the pointer hasn't moved, so it still counts.
    Press(MIDDLE + Vec2(48, 0));
    button.Object().SetLocalScale(0.9f);
    Release();
    EXPECT_EQ(clicks, 1) << "shrinking from under the finger";

    Press(MIDDLE);
    // The release comes after its target is gone; it must neither click nor fail.
    button.Object().Destroy();
    RunFrames();
    Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ScrollingTakesOverAPressGlidesAndSpringsBack) {
    auto& view = canvas->Object().AddChild<ScrollView>("view").Sized(200, 400);
    view.GetContent().Tall(5000);
    AddButton(view.GetContent()).Fill();
    // A movement of 4 units is still a tap: the button gets its click and the content stays put.
    Drag(MIDDLE, MIDDLE + Vec2(0, 4));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.Offset().y, 0);

    // This one is long enough to turn into a scroll, so the button loses its press. The view
    // scrolls only vertically and ignores the 30 units sideways, and ending beyond 300 after a
    // drag of 100 shows that it glided on.
    Drag(MIDDLE, MIDDLE + Vec2(30, 100));
    RunSeconds(4);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.Offset().x, 0);
    EXPECT_GT(view.Offset().y, 300);

    // 1 is the top of the content and 0 its end. Pulling down by 100 from the top moves the
    // content by only about half of that, and letting go brings it back to exactly 0.
    view.SetNormalizedPosition(VERTICAL, 1);
    Press(MIDDLE);
    MoveTo(MIDDLE - Vec2(0, 100));
    EXPECT_NEAR(view.Offset().y, -50, 25);
    Release();
    RunSeconds(1);
    EXPECT_EQ(view.Offset().y, 0);

    // The wheel acts on what is under the pointer, so the pointer is put over the view first. A
    // turn far past the end stops right at the end instead of overshooting.
    Input::Get().MovePointer(MIDDLE);
    Input::Get().TurnWheel(-1000);
    RunFrames(2);
    EXPECT_EQ(view.NormalizedPosition(VERTICAL), 0);
}

TEST_F(PointerTest, ARecyclingListKeepsOnlyTheCellsInView) {
    int count = 1000;
    auto& list = canvas->Object().AddChild<RecyclingList>("list", VERTICAL, 10).Sized(200, 250).At(TOP);
    // The callbacks read the count by reference, so a later change to it takes effect with the
    // next reload. Cells are named after their kind and filled with their index, which lets the
    // test tell the two apart.
    list.SetSource(this, {.count = [&] { return count; },
                          .size = [](int) { return 90.0f; },
                          .create = [](SceneObject& parent, int kind) -> SceneObject& {
                              return parent.AddChild<Label>(std::to_string(kind));
                          },
                          .fill = [](SceneObject& cell,
                                     int index) { cell.Get<Label>()->SetText(std::to_string(index)); },
                          .kind = [](int index) { return index % 2; }});
    list.Reload();
    list.SetOffset(list.OffsetOf(501, -1));
    EXPECT_EQ(list.CellAt(501)->Name(), "1");
    EXPECT_EQ(list.CellAt(501)->Get<Label>()->Text(), "501");
    // Items are 90 + 10 = 100 apart. Item 500 starts at the list's top edge, 960, so item 501
    // starts at 860.
    EXPECT_NEAR(list.CellAt(501)->Get<Rect>()->ScreenArea().max.y, 860, 0.1f);
    // The view is 250 high and shows items 500 and 501 whole and 502 in part.
    EXPECT_EQ(list.GetContent().Object().ChildCount(), 3);

    count = 1;
    list.Reload();
    // The old offset lies far beyond the single item that is left, so the reload has to bring it
    // back into range.
    EXPECT_EQ(list.Offset().y, 0);
    EXPECT_EQ(list.GetContent().Object().GetAllInChildren<Label>().size(), 1u);
}

TEST_F(PointerTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider = canvas->Object().AddChild<Slider>("slider", 10, 20).Sized(200, 40);
    std::vector<float> values;
    slider.Changed.Connect(this, [&](float value) { values.push_back(value); });
    Drag(MIDDLE, MIDDLE + Vec2(200, 0), 4);
    // The slider runs from x 170 to 370. The press at 270 gives 15 and the steps of 50 give 17.5
    // and 20; the last two steps are past the end and report nothing, because the value no longer
    // changes.
    EXPECT_EQ(values, (std::vector{15.0f, 17.5f, 20.0f}));
}

TEST_F(PointerTest, TextIsEditedByCharacterAndShownLiterally) {
    auto& field = canvas->Object().AddChild<TextInput>("field").Sized(300, 50).LimitedTo(5);
    std::vector<std::string> ended;
    field.EditEnded.Connect(this, [&](const std::string& text) { ended.push_back(text); });
    // Typed before the field has the focus, so none of it may show up in the result.
    Input::Get().Type("unfocused");
    RunFrames();
    Tap("field");
    // The line break is dropped and the limit of 5 counts characters, not bytes, which leaves
    // "<b>洞é". Left moves before the last letter and Backspace then removes the whole of the
    // three-byte one.
    Input::Get().Type("<b>\n洞éxyz");
    for (const Key key : {Key::Left, Key::Backspace}) {
        RunFrames();
        Input::Get().PressKey(key);
    }
    RunFrames();
    EXPECT_GT(FindWidget("caret").value().rect.x, MIDDLE.x) << "before the last letter of centred text";
    // A tap outside the field ends the edit, and that is reported once with the final text.
    TapAt({5, 5});
    EXPECT_EQ(ended, std::vector<std::string>{"<b>é"});
    EXPECT_FALSE(field.TextLabel().Style().markup);
}

TEST_F(PointerTest, TheJoystickTrailsThePointerAndLetsGoWhenHidden) {
    auto& stick = canvas->Object().AddChild<Joystick>("stick", 50).Hidden();
    Press({100, 100});
    stick.SetVisible(true);
    // Gives the stick a chance to take over the finger that is already down; its centre is then
    // where the finger rests.
    RunFrames();
    MoveTo({125, 100});
    // The finger is 25 from the centre with a radius of 50, hence 0.5.
    EXPECT_EQ(Input::Axes(), Vec2(0.5f, 0)) << "a finger that was down before it appeared";
    MoveTo({400, 100});
    // Beyond the radius the value stays at 1 and the centre is dragged along to 400 - 50 = 350.
    // Going back to 325 therefore gives -25 / 50 = -0.5 at once.
    EXPECT_EQ(Input::Axes(), Vec2(1, 0));
    MoveTo({325, 100});
    EXPECT_EQ(Input::Axes(), Vec2(-0.5f, 0));
    stick.SetVisible(false);
    // Read without running a frame: hiding clears the axes immediately, although the finger is
    // still down.
    EXPECT_EQ(Input::Axes(), Vec2(0));
}

} // namespace
} // namespace engine::ui
