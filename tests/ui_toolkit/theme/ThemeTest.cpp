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
    EXPECT_EQ(heard, "click play click click play ");
}

TEST_F(ThemeTest, AButtonThatPopsInFromNothingKeepsItsSizeWhenPressed) {
    Button& button = AddButton(*canvas, "play", "Play");
    engine::Tween::Scale(button, 1, 0.3f).From(0);
    RunSeconds(0.5);
    Tap("play");
    RunSeconds(0.5);
    EXPECT_EQ(button.Face().GetRect().ScreenArea().Size(), engine::Vec2(248, 76));
}

} // namespace
} // namespace game::theme
