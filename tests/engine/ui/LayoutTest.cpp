/*
 * Builds small widget trees on the fixture's canvas and compares the screen areas they end up
 * with, corner by corner, against sums worked out by hand. The canvas measures 540 by 960 units at
 * first, with y running up from the bottom left. Rectangles are read straight after a change,
 * without running a frame, so a layout has to be current whenever it is asked for; destroying an
 * object is the one change that is followed by frames. The last test goes from layout to output
 * and reads the draw list that the canvases fill.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "support/CanvasTest.h"

namespace engine::ui {
namespace {

using LayoutTest = CanvasTest;

Rect& AddBox(SceneObject& parent, float width, float height) {
    return parent.AddChild<Rect>("box").Sized(width, height);
}

// Adds up how far the two corners are off, so rounding passes but a shift of a hundredth of a unit
// does not. The streamed area shows in the failure message where the widget really was.
testing::AssertionResult Covers(const Widget& widget, Vec2 min, Vec2 max) {
    const Area area = widget.GetRect().ScreenArea();
    return testing::AssertionResult(glm::distance(area.min, min) + glm::distance(area.max, max) < 0.01f)
           << area.min.x << ", " << area.min.y << " to " << area.max.x << ", " << area.max.y;
}

TEST_F(LayoutTest, AnchorsFollowTheScreenAndTheMatch) {
    // The plain object between them must not break the chain.
    SceneObject& holder = canvas->Object().CreateChild("holder");
    // An offset moves the matching corner of the box: its top right lands at 540 - 10 = 530 and
    // 960 - 20 = 940, and the box reaches 100 left and 50 down from there.
    Rect& corner = AddBox(holder, 100, 50).At(TOP_RIGHT, {-10, -20});
    Rect& bar = holder.AddChild<Rect>("bar").Tall(40).FillWidth(8).At(BOTTOM, {0, 4});
    EXPECT_TRUE(Covers(corner, {430, 890}, {530, 940}));
    EXPECT_TRUE(Covers(bar, {8, 4}, {532, 44}));

    // The height doubles from 960 to 1920 while the width grows by 2.67. The expected areas are
    // exactly twice as large, offsets included, so the scale comes from the height alone.
    Screen::Get().SetSurfaceSize({1440, 1920});
    EXPECT_TRUE(Covers(corner, {1220, 1780}, {1420, 1880}));
    EXPECT_TRUE(Covers(bar, {16, 8}, {1424, 88}));

    // At 0 the width sets the scale: 1440 / 540 = 2.67, which keeps the canvas 540 wide and leaves
    // 1920 / 2.67 = 720 units of height.
    canvas->SetMatch(0);
    EXPECT_NEAR(canvas->GetRect().Width(), 540, 0.01f);
    EXPECT_NEAR(canvas->GetRect().Height(), 720, 0.01f);
}

TEST_F(LayoutTest, MovingTheObjectMovesTheAnchoredPositionAndSurvivesReparenting) {
    Rect& panel = AddBox(*canvas, 200, 200).At(BOTTOM_LEFT);
    Rect& coin = AddBox(*canvas, 20, 20).At(TOP_RIGHT);
    // The position is that of the coin's own top right corner, so the anchored position is what is
    // left to the canvas corner: 500 - 540 = -40 and 900 - 960 = -60.
    coin.Object().SetPosition({500, 900, 0});
    EXPECT_EQ(coin.AnchoredPosition(), Vec2(-40, -60));

    // Reparenting keeps the place on screen, but the coin is now anchored to the panel's top right
    // corner. When the panel grows from 200 to 220, that corner moves by 20 each way and takes the
    // coin along.
    coin.Object().SetParent(&panel.Object());
    EXPECT_EQ(coin.ScreenPosition(), Vec2(500, 900));
    panel.Sized(220);
    EXPECT_EQ(coin.ScreenPosition(), Vec2(520, 920));

    // A stack places its children itself, so here the coin gives up its old position and goes to
    // the start of the row.
    coin.Object().SetParent(&canvas->Object().AddChild<Stack>("row", HORIZONTAL).At(BOTTOM_LEFT).Object());
    EXPECT_TRUE(Covers(coin, {0, 0}, {20, 20}));
}

TEST_F(LayoutTest, NestedStacksFitTheirChildrenAsSoonAsTheyChange) {
    auto& column = canvas->Object().AddChild<Stack>("column", VERTICAL, 10).Padded(5).At(BOTTOM_LEFT);
    Rect& first = AddBox(column, 100, 20);
    auto& row = column.Object().AddChild<Stack>("row", HORIZONTAL, 4).At(RIGHT);
    Rect& left = AddBox(row, 30, 30);
    Rect& right = AddBox(row, 16, 10).At(TOP);
    // A free child takes no part in the stack. If it counted, the column would be over 500 wide.
    AddBox(column, 500, 500).Free();
    // The row needs 30 + 4 + 16 = 50 by 30. The column is as wide as its widest child plus
    // padding, 100 + 10 = 110, and 5 + 20 + 10 + 30 + 5 = 70 high.
    EXPECT_TRUE(Covers(column, {0, 0}, {110, 70}));
    EXPECT_TRUE(Covers(first, {5, 45}, {105, 65}));
    // The row sits at the right of the column, from x 55 to 105, so this box starts at 55 + 30 + 4
    // = 89. TOP applies across the row's direction and puts it at the upper end of the 30 units of
    // height.
    EXPECT_TRUE(Covers(right, {89, 25}, {105, 35}));

    right.Object().SetSiblingIndex(0);
    EXPECT_TRUE(Covers(right, {55, 25}, {71, 35}));
    // A hidden child gives up its space and its spacing. The row shrinks to 16 by 10, and the
    // column to 5 + 20 + 10 + 10 + 5 = 50.
    left.SetVisible(false);
    EXPECT_TRUE(Covers(column, {0, 0}, {110, 50}));
    first.Object().Destroy();
    RunFrames();
    EXPECT_TRUE(Covers(column, {0, 0}, {26, 20}));
}

TEST_F(LayoutTest, FlexibleChildrenShareWhatIsLeftAndGridsWrap) {
    auto& row = canvas->Object().AddChild<Stack>("row", HORIZONTAL).Sized(400, 50).At(BOTTOM_LEFT);
    AddBox(row, 100, 50);
    Rect& one = row.Object().AddChild<Rect>("one");
    Rect& two = AddBox(row, 1, 10).Flexible(2);
    // The fixed box leaves 300 units. A child without a size has a weight of 1, so the weights 1
    // and 2 give 100 and 200; the width of 1 set on the second is not added to its share. Its
    // height of 10 does hold, centred in the row.
    EXPECT_TRUE(Covers(one, {100, 0}, {200, 50}));
    EXPECT_TRUE(Covers(two, {200, 20}, {400, 30}));

    auto& grid = canvas->Object().AddChild<Grid>("grid", 2, Vec2(40, 30), Vec2(10)).At(BOTTOM_LEFT);
    AddBox(grid, 1, 1);
    // The child takes the size of the cell, not its own, and a lone child makes the grid one
    // column wide although two are allowed.
    EXPECT_TRUE(Covers(grid, {0, 0}, {40, 30}));
    Rect& second = AddBox(grid, 1, 1);
    Rect& third = AddBox(grid, 1, 1);
    EXPECT_TRUE(Covers(second, {50, 40}, {90, 70}));
    EXPECT_TRUE(Covers(third, {0, 0}, {40, 30}));
    grid.CentredLastRow();
    // The last row has one cell fewer than the others, so it moves by (40 + 10) / 2 = 25.
    EXPECT_TRUE(Covers(third, {25, 0}, {65, 30})) << "half of a cell and its spacing in";
    EXPECT_TRUE(Covers(second, {50, 40}, {90, 70})) << "full rows stay";
}

TEST_F(LayoutTest, TextGrowsItsColumnButNeverSticksOutOfARow) {
    const std::string longText = "a rather long line of words that cannot fit";
    auto& column = canvas->Object().AddChild<Stack>("column", VERTICAL).Wide(200);
    auto& paragraph = column.Object().AddChild<Label>("paragraph", "short").Wrapped();
    const float oneLine = column.GetRect().Height();
    paragraph.SetText(longText);
    // More than two and a half lines means that the text wrapped at least twice and the column
    // followed.
    EXPECT_GT(column.GetRect().Height(), 2.5f * oneLine);
    paragraph.SetText("short");
    EXPECT_EQ(column.GetRect().Height(), oneLine);

    auto& row = canvas->Object().AddChild<Stack>("row", HORIZONTAL).Wide(200);
    AddBox(row, 50, 50);
    auto& label = row.Object().AddChild<Label>("label", longText);
    // An unwrapped label may take what the box leaves, 200 - 50 = 150, and no more; a text that is
    // shorter gets just its preferred width.
    EXPECT_NEAR(label.GetRect().Width(), 150, 0.01f);
    label.SetText("ok");
    EXPECT_NEAR(label.GetRect().Width(), label.PreferredSize().x, 1);
}

TEST_F(LayoutTest, ACloneKeepsItsLooksAndLayout) {
    auto& row = canvas->Object().AddChild<Stack>("row", HORIZONTAL, 6).At(TOP_LEFT, {10, -10});
    row.Object().AddChild<Image>("icon", Sprite::Circle()).Sized(40).Tinted(BLACK);
    auto& label = row.Object().AddChild<Label>("label", "copy").Wide(90);

    SceneObject& clone = row.Object().Clone(*canvas);
    const Area original = label.GetRect().ScreenArea();
    // The clone has the same parent and anchor, so its label must cover exactly the area of the
    // original one.
    EXPECT_TRUE(Covers(*clone.GetInChildren<Label>(), original.min, original.max));
    EXPECT_EQ(clone.GetInChildren<Image>()->GetColor(), BLACK);
}

TEST_F(LayoutTest, DrawingFollowsSortOrderGroupsAndMasks) {
    auto& group = canvas->Object().AddChild<CanvasGroup>("group", 0.5f);
    auto& mask = group.Object().AddChild<Mask>("mask").Sized(100).At(BOTTOM_LEFT);
    // Its own canvas with order 5 draws this image after its later sibling and takes it out of the
    // mask, but the group's alpha still applies to it.
    mask.Object().AddChild<Image>("lifted", Sprite::Solid()).Tinted(BLACK).Object().Add<Canvas>(5);
    mask.Object().AddChild<Image>("masked", Sprite::Solid()).SetAlpha(0.5f);
    mask.Object().AddChild<Image>("hidden", Sprite::Solid()).Hidden();

    DrawList list;
    Canvases::Draw(list);
    ASSERT_EQ(list.Items().size(), 2u);
    // Alphas multiply down the tree: 0.5 of the group times 0.5 of the image is 0.25. The hidden
    // image adds no item, and neither does the mask itself.
    EXPECT_EQ(list.Items()[0].brush.tint, WHITE.WithAlpha(0.25f));
    EXPECT_EQ(list.Items()[0].brush.clip, (Clip{{{0, 0}, {100, 100}}}));
    EXPECT_EQ(list.Items()[1].brush.tint, BLACK.WithAlpha(0.5f));
    EXPECT_FALSE(list.Items()[1].brush.clip);
}

} // namespace
} // namespace engine::ui
