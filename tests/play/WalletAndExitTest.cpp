/*
 * Checks the balance pills and what the back key does, on the running game. Wallet and BackKey are
 * two names for the same fixture, giving two groups of tests. Balances are changed through
 * CurrencyV2Controller and read back from the widgets after a wait, because the panel follows a
 * change with animation. The exit tests send the escape key and look for the quit button to tell
 * whether the panel is open.
 */
#include "play/PlayTest.h"

#include "engine/ui/Inspection.h"

#include "foundation/profile/PlayerData.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"

namespace game {
namespace {

using Wallet = PlayTest;
using BackKey = PlayTest;

constexpr const char* COINS = "CoinsPanel/canvas/pill/balance/value";

// The balance starts at 50. One second after the reward it still reads 50 with a coin in flight,
// and by 2.5 seconds it reads 75 with the coins gone.
TEST_F(Wallet, ARewardIsCountedWhenItsFirstCoinLandsAndLeavesNoCoinBehind) {
    Play("until Home\nwait 1");
    EXPECT_FALSE(IsShown("TicketsPanel/canvas/pill"));
    CurrencyV2Controller::AddReward({25, CurrencyType::Coins}, "test", RewardFlight{});
    Play("wait 1");
    EXPECT_EQ(TextOf(COINS), "<sprite=0>50");
    EXPECT_TRUE(IsShown("flight/coin"));
    Play("wait 1.5");
    EXPECT_EQ(TextOf(COINS), "<sprite=0>75");
    EXPECT_FALSE(IsShown("flight/coin"));
}

TEST_F(Wallet, TheTicketBalanceShowsOnlyWhereTicketsCanBeBoughtOrSpent) {
    struct Case {
        const char* config;
        int held;
        bool shown;
    };
    constexpr const char* BUY = R"({"PurchaseEnabled": true, "UsageEnabled": false})";
    constexpr const char* SPEND = R"({"PurchaseEnabled": false, "UsageEnabled": true})";
    for (const Case& c : {Case{BUY, 0, true}, Case{SPEND, 0, false}, Case{SPEND, 2, true}}) {
        SCOPED_TRACE(std::string(c.config) + " holding " + std::to_string(c.held));
        Configure(std::string(R"({"TicketsConfig": )") + c.config + "}");
        // The first boot is there to store the ticket count; the pill is judged on the second,
        // which starts with it. Saved tickets outlive Quit, hence the reset to 0 before the next
        // case.
        Play("until Home");
        CurrencyV2Controller::SetTickets(c.held);
        Quit();
        Play("until Home\nwait 1");
        EXPECT_EQ(IsShown("TicketsPanel/canvas/pill"), c.shown);
        CurrencyV2Controller::SetTickets(0);
        Quit();
    }
}

TEST_F(Wallet, ArrivesOnTheHomeInItsPlaceAndSlidesOnlyWithinIt) {
    const auto gemsLeft = [] { return engine::ui::FindWidget("GemsPanel/canvas/pill").value().rect.x; };
    Play("until Home");
    EXPECT_EQ(gemsLeft(), 160);
    // On arrival the pill is at 160 at once; coming back from the settings it slides in from the
    // left, so after 0.05 seconds it is caught short of 160.
    Play("wait 2.5\ntap settings\nwait 0.5\ntap close\nwait 0.05");
    EXPECT_LT(gemsLeft(), 160);
    Play("wait 0.5");
    EXPECT_EQ(gemsLeft(), 160);
}

TEST_F(Wallet, DuringPlayThePanelOnlyPopsInForAChange) {
    Play("until Home\nwait 1");
    GameStateController::Instance()->SetCurrentState(GameState::Gameplay);
    Play("wait 0.5");
    EXPECT_FALSE(IsShown(COINS));
    CurrencyV2Controller::AddReward({1, CurrencyType::Coins}, "test");
    Play("wait 1");
    EXPECT_EQ(TextOf(COINS), "<sprite=0>51");
    Play("wait 1");
    EXPECT_FALSE(IsShown(COINS));
}

TEST_F(BackKey, OpensTheExitPanelWhoseQuitSavesEverything) {
    Play("until Home\nkey escape\ntap continue");
    EXPECT_FALSE(IsShown("quit"));
    // Written straight to memory, so finding it among the preferences afterwards shows that
    // quitting saved it.
    PlayerData::Instance().xp = 31;
    Play("key escape\ntap quit");
    EXPECT_EQ(Try("wait 1")["ok"], false);
    EXPECT_EQ(Pref("c"), 31);
}

TEST_F(BackKey, TheExitPanelHoldsTheMatchUntilItIsAnsweredAndNeverStacks) {
    Configure(R"({"HalfTimeConfig": {"UseHalfTime": false}})");
    Play("match Timer City\nautoplay on\nwait 3\nkey escape\nwait 0.1");
    ASSERT_TRUE(IsShown("quit"));
    const Json before = Play("state");
    // Ten seconds pass with the panel open, and clock and holes must match exactly; any drift
    // would mean that the match ran on.
    const Json held = Play("wait 10\nstate");
    EXPECT_EQ(held["clock"], before["clock"]);
    EXPECT_EQ(held["holes"], before["holes"]);

    // A second press answers the panel, as Continue does, and play goes on.
    Play("key escape\nwait 0.1");
    EXPECT_FALSE(IsShown("quit"));
    const Json after = Play("wait 3\nstate");
    EXPECT_LT(after["clock"], before["clock"]);
    EXPECT_NE(after["holes"], before["holes"]);
}

TEST_F(BackKey, OverAPageOfThePhonesOwnClosesThePage) {
    // The phone's pages and the SDK's privacy page, none of which the game sees the key behind.
    const std::pair<const char*, const char*> PAGES[] = {
        {"privacy", "page/popup/card/close"},
        {"agreement", "page/popup/card/close"},
        {"my_data", "privacy/popup/card/close"},
    };
    Play("until Home\nwait 2.5\ntap settings\nwait 0.5");
    for (const auto& [link, close] : PAGES) {
        SCOPED_TRACE(link);
        Play(fmt::format("tap {}\nwait 0.5", link));
        ASSERT_TRUE(IsShown(close));
        Play("key escape\nwait 0.1");
        EXPECT_FALSE(IsShown(close));
        EXPECT_FALSE(IsShown("quit")) << "the exit panel was opened behind the page";
    }
    // With no page left to take the key, the same press reaches the game and opens the exit panel.
    Play("key escape\nwait 0.1");
    EXPECT_TRUE(IsShown("quit"));
}

} // namespace
} // namespace game
