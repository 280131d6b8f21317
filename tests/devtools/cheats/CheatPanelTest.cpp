/*
 * Checks one cheat row: taps reach the action its owner set, and amounts are shown as whole
 * numbers. AddRow fills the row and runs frames before a test taps it.
 */
#include "devtools/cheats/CheatPanel.h"

#include "support/CanvasTest.h"

namespace game {
namespace {

class CheatPanelTest : public CanvasTest {
protected:
    CheatPanel& AddRow() {
        CheatPanel& row = canvas->Object().AddChild<CheatPanel>("GOLD").Sized(416, 56);
        row.FillIn("GOLD");
        RunFrames();
        return row;
    }
};

TEST_F(CheatPanelTest, AButtonWhoseOwnerSetNoActionIsIgnored) {
    CheatPanel& row = AddRow();
    int minus = 0;
    row.minusAction = [&minus] { ++minus; };
    // No plusAction is set, so this tap must pass without a crash.
    Tap("GOLD/plus");
    Tap("GOLD/minus");
    Tap("GOLD/minus");
    EXPECT_EQ(minus, 2);
    EXPECT_EQ(TextOf("GOLD/name"), "GOLD");
}

TEST_F(CheatPanelTest, TheNumberIsWholeWithoutGrouping) {
    CheatPanel& row = AddRow();
    // Halves go to the even neighbour: 2.5 shows 2 while 3.5 shows 4.
    for (const auto& [amount, shown] :
         {std::pair(1500.0, "1500"), {-1.0, "-1"}, {2.5, "2"}, {3.5, "4"}, {12.25, "12"}, {0.0, "0"}}) {
        row.UpdateAmount(amount);
        EXPECT_EQ(row.Amount(), shown) << amount;
    }
}

} // namespace
} // namespace game
