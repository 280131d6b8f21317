/*
 * Opens, closes and stacks popups and taps buttons on a canvas, then checks what can be tapped,
 * what is shown and how large it is. Two of the tests set the time scale to zero first, so the
 * popup's animations have to run on unscaled time.
 */
#include "ui_toolkit/theme/Theme.h"

#include "engine/ui/Inspection.h"
#include "support/CanvasTest.h"

namespace game::theme {
namespace {

using ThemeTest = CanvasTest;

TEST_F(ThemeTest, APopupShieldsTheScreenFromOpenUntilClosedEvenWhileTimeStandsStill) {
    std::string heard;
    AnyClicked.Connect(this, [&] { heard += "click "; });
    Popup& popup = AddPopup(*canvas, "popup", "Title").Hidden();
    popup.AddClose().OnTap(&popup, &Popup::Close);
    // The popup was added first, so the button moves to sibling index 0 to lie beneath it; on top,
    // it would not be covered.
    AddButton(*canvas, "play", "Play")
        .OnTap(this, [&] { heard += "play ", popup.Open(); })
        .Object()
        .SetSiblingIndex(0);
    engine::Time::SetScale(0);

    Tap("play");
    EXPECT_FALSE(ui::FindWidget("play")->tappable);
    RunSeconds(0.5);
    Tap("close");
    EXPECT_FALSE(ui::FindWidget("close")->tappable);
    RunSeconds(0.5);
    Tap("play");
    // The shared click is heard before the button's own handler: play gives "click play ", close
    // gives "click ", and play again "click play ".
    EXPECT_EQ(heard, "click play click click play ");
}

TEST_F(ThemeTest, APopupsCardArrivesWhileTimeStandsStillAndAnewWhenOpenedAgainOnShow) {
    Popup& popup = AddPopup(*canvas, "popup", "Title").Hidden();
    const engine::SceneObject& card = popup.Card().Object();
    engine::Time::SetScale(0);
    popup.Open();
    RunSeconds(0.05);
    EXPECT_GT(card.LocalScale().x, 0.8f);
    EXPECT_LT(card.LocalScale().x, 1);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1);

    // Opened again as it closes: the shrink is called off and the arrival starts over.
    popup.Close();
    RunSeconds(0.05);
    popup.Open();
    // No time has passed since Open, so the card must jump to 0.8 at once instead of growing on
    // from where the shrink had got to.
    EXPECT_FLOAT_EQ(card.LocalScale().x, 0.8f);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(card.LocalScale().x, 1);
    EXPECT_TRUE(popup.Object().IsActive());
}

TEST_F(ThemeTest, OnlyTheTopPopupDimsAndShowsItsRibbonTillItCloses) {
    Popup& lower = AddPopup(*canvas, "lower", "Lower").Hidden();
    Popup& upper = AddPopup(*canvas, "upper", "Upper").Hidden();
    const auto covered = [] {
        std::string shown;
        // One sign per part, in this order: "++--" means the lower popup shows its dim and ribbon
        // and the upper one neither.
        for (const char* part :
             {"lower/dim", "lower/card/ribbon/band", "upper/dim", "upper/card/ribbon/band"}) {
            shown += ui::FindWidget(part) ? "+" : "-";
        }
        return shown;
    };
    lower.Open();
    RunSeconds(0.5);
    EXPECT_EQ(covered(), "++--");
    upper.Open();
    RunSeconds(0.5);
    EXPECT_EQ(covered(), "--++");
    upper.Close();
    RunSeconds(0.5);
    EXPECT_EQ(covered(), "++--");
    upper.Open();
    lower.Close();
    RunSeconds(0.5);
    EXPECT_EQ(covered(), "--++") << "the lower one closing leaves the top one as it is";
}

TEST_F(ThemeTest, AButtonThatPopsInFromNothingKeepsItsSizeWhenPressed) {
    Button& button = AddButton(*canvas, "play", "Play");
    // The scale is 0 when the tween begins. A press that took this for the resting size would
    // leave the face at nothing.
    engine::Tween::Scale(button, 1, 0.3f).From(0);
    RunSeconds(0.5);
    Tap("play");
    RunSeconds(0.5);
    EXPECT_EQ(button.Face().GetRect().ScreenArea().Size(), engine::Vec2(248, 76));
}

} // namespace
} // namespace game::theme
