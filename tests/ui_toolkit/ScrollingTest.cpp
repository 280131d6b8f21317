/*
 * Checks two views that settle on a page or a slot after a drag. In PagesTest a snapping view of
 * pages sits inside a vertical list and works together with a row of tabs; its snaps go to notes
 * as "from>to" and "=page". SnapScrollViewTest uses a bare canvas and notes each highlighted slot
 * as a digit.
 */
#include "KitTest.h"
#include "ui_toolkit/scrolling/QuibNavigationButtonBar.h"
#include "ui_toolkit/scrolling/SnapScrollView.h"

#include <fmt/format.h>

using namespace engine;
using namespace game;

namespace {

/// Pages 400 wide with their tabs, inside a list that scrolls vertically.
class PagesTest : public KitTest {
protected:
    void BuildPages(int count) {
        {
            // Lives only for this inner scope, so the assembly is over before the first frame
            // runs.
            const Assembly assembly;
            list = canvas.AddChild<ui::ScrollView>("list");
            list->GetContent().Tall(2000);
            pages = list->GetContent().Object().AddChild<QuibSnapScrollRect>("pages").Wide(400);
            pages->GetContent().Wide(400.0f * count);
            pages->SnapStart.Connect(this,
                                     [this](int from, int to) { notes += fmt::format("{}>{} ", from, to); });
            pages->SnapEnd.Connect(this, [this](int page) { notes += fmt::format("={} ", page); });
            bar = theme::AddRow(canvas, "tabs")
                      .Sized(400, 60)
                      .At(ui::BOTTOM)
                      .Object()
                      .Add<QuibNavigationButtonBar>(*pages);
            for (int i = 0; i < count; ++i) {
                pages->GetContent().Object().CreateChild("page");
                tabs.push_back(&bar->Object().AddChild<QuibNavigationButton>("tab", Sprite(), Sprite()));
            }
        }
        RunFrames();
        // The first frame snaps from -1 to page 0; taking the notes here lets each test start with
        // none.
        EXPECT_EQ(std::exchange(notes, {}), "-1>0 =0 ");
    }

    std::string Marks() const {
        std::string marks;
        for (const auto* tab : tabs) {
            marks += tab->IsShownActive() ? 'X' : '-';
        }
        return marks;
    }

    Ref<ui::ScrollView> list;
    Ref<QuibSnapScrollRect> pages;
    Ref<QuibNavigationButtonBar> bar;
    std::vector<QuibNavigationButton*> tabs;
};

TEST_F(PagesTest, ASwipeMovesOnePageOnceItPassesTheThreshold) {
    BuildPages(3);
    pages->snapThreshold = 0.2f;
    // The threshold is 0.2 × 400 = 80 pixels, so 70 springs back and 90 turns a page. 200 at the
    // first page and -250 at the last have nowhere to go and, like -70, report no snap.
    const std::pair<float, int> swipes[] = {{200, 0}, {-70, 0}, {-90, 1}, {-90, 2}, {-250, 2}, {90, 1}};
    for (const auto& [travel, page] : swipes) {
        Swipe({travel, 0});
        RunSeconds(0.6);
        EXPECT_NEAR(pages->Offset().x, 400 * page, 0.1) << travel;
    }
    EXPECT_EQ(notes, "0>1 =1 1>2 =2 2>1 =1 ");
    EXPECT_EQ(Marks(), "-X-");
}

TEST_F(PagesTest, ADragAcrossThePagesScrollsTheListInstead) {
    BuildPages(3);
    Swipe({-30, 200});
    RunSeconds(0.6);
    EXPECT_GE(list->Offset().y, 200);
    EXPECT_FALSE(list->IsDragging());
    EXPECT_EQ(pages->Offset().x, 0);
    EXPECT_EQ(notes, "");
}

TEST_F(PagesTest, TabsWaitForASnapAndRecoverFromASwipeBack) {
    BuildPages(3);
    tabs[1]->Click();
    // No frame has run since the click on tab 1, so its snap is still under way and this click is
    // ignored.
    tabs[2]->Click();
    EXPECT_EQ(Marks(), "-X-");
    // Swiping right in mid-snap brings page 0 back, and the marked tab must follow.
    Swipe({100, 0});
    RunSeconds(0.6);
    EXPECT_EQ(Marks(), "X--");
    tabs[2]->Click();
    RunSeconds(0.6);
    EXPECT_EQ(pages->ItemIndex(), 2);
    EXPECT_EQ(Marks(), "--X");
}

TEST_F(PagesTest, ASinglePageStaysPut) {
    BuildPages(1);
    Swipe({-200, 0});
    RunSeconds(1);
    EXPECT_EQ(pages->ItemIndex(), 0);
    EXPECT_EQ(pages->Offset().x, 0);
}

using SnapScrollViewTest = KitTest;

TEST_F(SnapScrollViewTest, AShortFlickMovesOnAndALongDragTakesTheClosest) {
    auto& view = canvas.AddChild<ui::ScrollView>("view", ui::HORIZONTAL);
    view.GetContent().Wide(540 + 300);
    for (int i = 0; i < 4; ++i) {
        // A slot holds the content position that shows it, hence the minus: 0, -100, -200 and
        // -300, the last being as far as 840 can scroll in a width of 540.
        view.GetContent().Object().AddChild<SnapScrollViewElement>("slot").SetXPosition(-100 * i);
    }
    view.Object().Add<SnapScrollView>().OnElementHighlighted.Connect(
        this, [this](int i) { notes += std::to_string(i); });
    // 29 pixels are too few to leave slot 0, while 31 move on to slot 1. 190 more put the content
    // at -290, closest to slot 3, where the next 90 meet the end; 31 back give slot 2.
    for (const float travel : {-29, -31, -190, -90, 31}) {
        Swipe({travel, 0});
        RunSeconds(0.5);
    }
    EXPECT_EQ(notes, "01332");
    EXPECT_EQ(view.GetContent().AnchoredPosition().x, -200);
}

} // namespace
