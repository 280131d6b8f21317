/*
 * Plays home visits to check when the tickets, game mode and belly tutorials appear, what closes
 * them and what they leave saved. A test sets the configuration, boots with a given number of
 * games, then finds widgets by path and reads the state; many quit and come home again to see what
 * persisted. The tickets and game mode tutorials also wait for the offline reward popups, and the
 * game mode one lets the tickets one go first. The belly's behaviour comes from a port that some
 * tests replace between boot and home.
 */
#include "play/PlayTest.h"

#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/ports/TutorialPorts.h"
#include "home/tutorials/GameModeFTUEController.h"
#include "home/tutorials/HoleBellyFTUEController.h"
#include "home/tutorials/TicketsTutorialController.h"
#include "progression/store/StorePopupController.h"

#include <fmt/format.h>

namespace {

using namespace engine;
using namespace game;

// With the reward flag the card has a claim button and no close button; without it the plain close
// appears and may lead on to the store.
constexpr std::string_view TICKETS_WITH_REWARD =
    R"({"TicketsConfig": {"UsageEnabled": true, "TutorialEnabled": true, "RewardTicketOnTutorial": true}})";
constexpr std::string_view TICKETS_TO_STORE =
    R"({"TicketsConfig": {"UsageEnabled": true, "TutorialEnabled": true}})";
constexpr std::string_view GAME_MODE_ON = R"({"GameModeFTUEConfig": {"IsActive": true}})";

class TutorialsTest : public PlayTest {
protected:
    static bool TicketsShowing() { return TicketsTutorialController::IsShowingNow(); }
    std::string State() { return Play("state")["state"]; }

    /// Starts the game with that many games played, and lets the home load and the tutorials' short delays
    /// pass. A tutorial may hold the state by then, so this does not wait for Home.
    void ComeHome(int games) { Play(fmt::format("games {}\nwait 3", games)); }
};

// Nine games as well as five must show it, so the count is a minimum. Quitting without closing the
// card leaves the next pass a tutorial that is still due.
TEST_F(TutorialsTest, TheTicketsTutorialWaitsForItsGameCount) {
    Configure(TICKETS_WITH_REWARD);
    for (const auto& [games, shows] : {std::pair{4, false}, {5, true}, {9, true}}) {
        ComeHome(games);
        EXPECT_EQ(TicketsShowing(), shows) << games;
        EXPECT_EQ(IsShown("ticketsTutorial/popup/card"), shows) << games;
        Quit();
    }
    EXPECT_TRUE(Pref(std::string(TicketsTutorialController::TUTORIAL_SHOWN_PREF)).is_null())
        << "visits that ended before it was closed leave it due";
}

TEST_F(TutorialsTest, TheRewardedCloseGivesOneTicketOnceAndNeverShowsAgain) {
    Configure(TICKETS_WITH_REWARD);
    ComeHome(5);
    ASSERT_TRUE(IsShown("ticketsTutorial/popup/card/claim"));
    EXPECT_FALSE(IsShown("ticketsTutorial/popup/card/close")) << "the rewarded close stands alone";
    // Extra taps, here and while the ticket flies, must not pay twice. Try tolerates a refused
    // tap, since what matters is the final balance of 1.
    DoubleTap("ticketsTutorial/popup/card/claim");
    Play("wait 1");
    EXPECT_TRUE(TicketsShowing()) << "the ticket is still in the air";
    Try("tap ticketsTutorial/popup/card/claim");
    Play("wait 4");
    EXPECT_FALSE(TicketsShowing());
    EXPECT_FALSE(IsShown("ticketsTutorial/popup/card"));
    EXPECT_EQ(CurrencyV2Controller::Tickets(), 1);
    EXPECT_EQ(Pref(std::string(TicketsTutorialController::TUTORIAL_SHOWN_PREF)), 1);
    Quit();
    ComeHome(6);
    EXPECT_FALSE(TicketsShowing()) << "once per install";
    EXPECT_EQ(CurrencyV2Controller::Tickets(), 1);
}

// The preference is set to 1 although no card appeared, and the balance stays at 2.
TEST_F(TutorialsTest, APlayerWhoHoldsATicketIsNeverShownTheTutorial) {
    Configure(TICKETS_WITH_REWARD);
    Play("set Kavrin.Optimization.CurrencyV2.tickets 2");
    ComeHome(5);
    EXPECT_FALSE(TicketsShowing());
    EXPECT_EQ(Pref(std::string(TicketsTutorialController::TUTORIAL_SHOWN_PREF)), 1);
    EXPECT_EQ(CurrencyV2Controller::Tickets(), 2);
}

TEST_F(TutorialsTest, ThePlainCloseOpensTheStoreWhenTheStoreIsReached) {
    for (const auto& [games, storeOpens] : {std::pair{5, false}, {12, true}}) {
        Configure(TICKETS_TO_STORE);
        // Doubled braces are literal ones in a format string. This second call adds to the tickets
        // settings rather than replacing them, as the card below needs both. With the store due
        // from 10 games, 5 leaves it closed and 12 opens it.
        Configure(fmt::format(R"({{"StoreConfig": {{"FirstTimeAppearance": {}}}}})", 10));
        ComeHome(games);
        ASSERT_TRUE(IsShown("ticketsTutorial/popup/card/close")) << games;
        EXPECT_FALSE(IsShown("ticketsTutorial/popup/card/claim")) << games;
        Play("tap ticketsTutorial/popup/card/close\nwait 1");
        EXPECT_FALSE(TicketsShowing()) << games;
        EXPECT_EQ(Pref(std::string(TicketsTutorialController::TUTORIAL_SHOWN_PREF)), 1) << games;
        const bool storeShown = StorePopupController::Instance && StorePopupController::Instance->IsShown();
        EXPECT_EQ(storeShown, storeOpens) << games;
        EXPECT_EQ(CurrencyV2Controller::Tickets(), 0) << games;
        Quit();
        // Closing the card saved it as shown; clearing that makes the tutorial due again for the
        // next pass.
        Play("set Tickets.TutorialShown 0");
    }
}

TEST_F(TutorialsTest, TheTicketsTutorialWaitsWhileAnotherPopupHoldsTheState) {
    Configure(TICKETS_WITH_REWARD);
    // Stops at Home instead of using ComeHome, whose 3 seconds would let the card open before
    // another state is set.
    Play("games 5\nuntil Home");
    ASSERT_FALSE(IsShown("ticketsTutorial/popup/card")) << "not before its short delay";
    GameStateController::Instance()->SetCurrentState(GameState::Settings);
    Play("wait 1.5");
    // IsShowingNow() is already true while the card is merely scheduled, so it must not be read as
    // the card being visible.
    EXPECT_TRUE(TicketsShowing()) << "it is scheduled, and keeps the others away";
    EXPECT_FALSE(IsShown("ticketsTutorial/popup/card"));
    GameStateController::Instance()->SetCurrentState(GameState::Home);
    Play("wait 0.5");
    EXPECT_TRUE(IsShown("ticketsTutorial/popup/card/claim"));
}

class GameModeTutorialTest : public TutorialsTest {
protected:
    GameModeTutorialTest() { ConfigureFrom("classic.json"); }

    bool Showing() { return IsShown("gameModeTutorial/overlay/dim"); }
};

TEST_F(GameModeTutorialTest, ShowsFromItsGameCountOnlyWhenActive) {
    // Nine games with the flag off show that the count alone is not enough; 4 and 5 mark the
    // threshold.
    for (const auto& [active, games, shows] :
         {std::tuple{false, 9, false}, {true, 4, false}, {true, 5, true}}) {
        Configure(fmt::format(R"({{"GameModeFTUEConfig": {{"IsActive": {}}}}})", active));
        ComeHome(games);
        EXPECT_EQ(Showing(), shows) << active << " " << games;
        EXPECT_EQ(State(), shows ? "GameModeTutorial" : "Home") << active << " " << games;
        Quit();
    }
}

TEST_F(GameModeTutorialTest, OnlyTheModesButtonClosesItAndItNeverComesBack) {
    Configure(GAME_MODE_ON);
    ComeHome(5);
    ASSERT_TRUE(Showing());
    EXPECT_FALSE(Try("tap play")["ok"]) << "the overlay covers everything but the modes button";
    EXPECT_TRUE(IsShown("modes/pointer/hand"));
    // One tap does two jobs: it closes the overlay and saves the flag, and the button's own action
    // still sets GameModeSelection.
    Play("tap modes\nwait 0.5");
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(IsShown("modes/pointer/hand"));
    EXPECT_EQ(State(), "GameModeSelection") << "the button's own action ran as well";
    EXPECT_EQ(Pref(std::string(GameModeFTUEController::GAME_MODE_FTUE_SHOWN_KEY)), 1);
    Play("tap close\nwait 1");
    EXPECT_FALSE(Showing()) << "back in the home it stays closed";
    Quit();
    ComeHome(7);
    EXPECT_FALSE(Showing()) << "once per install";
    EXPECT_EQ(State(), "Home");
}

// The home command has to get past the overlay by way of the modes button, which is why the
// tutorial ends up closed and saved.
TEST_F(GameModeTutorialTest, TheDriversWayHomeGoesThroughTheButtonItPointsAt) {
    Configure(GAME_MODE_ON);
    ComeHome(5);
    ASSERT_TRUE(Showing());
    Play("home");
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Pref(std::string(GameModeFTUEController::GAME_MODE_FTUE_SHOWN_KEY)), 1);
}

TEST_F(GameModeTutorialTest, WaitsForAnotherStateAndForTheTicketsTutorial) {
    Configure(GAME_MODE_ON);
    Configure(TICKETS_WITH_REWARD);
    ComeHome(5);
    EXPECT_TRUE(IsShown("ticketsTutorial/popup/card/claim"));
    EXPECT_FALSE(Showing()) << "one at a time";
    Play("tap ticketsTutorial/popup/card/claim\nwait 4");
    EXPECT_FALSE(TicketsShowing());
    EXPECT_TRUE(Showing()) << "its turn came when the tickets tutorial closed";
    EXPECT_EQ(CurrencyV2Controller::Tickets(), 1);
}

// The base fixture does not load classic.json, so the button is absent, and a tutorial without its
// target must leave the state at Home.
TEST_F(TutorialsTest, WithoutItsButtonTheGameModeTutorialNeverShows) {
    Configure(GAME_MODE_ON);
    ComeHome(5);
    EXPECT_FALSE(IsShown("gameModeTutorial/overlay/dim")) << "the second home has no modes button";
    EXPECT_EQ(State(), "Home");
}

/// The belly, once it lands, says when its overlay is due.
class DueBelly : public HoleBellyTutorialPort {
public:
    bool WantsTutorial() const override { return true; }
};

/// A due belly whose hand points at the classic home's modes button, which stands in for the belly's own.
class PointedBelly : public DueBelly {
public:
    // Returns null while the home has no such button, so a caller must accept having no target.
    ui::Rect* Target() const override {
        const auto button = ui::FindWidget("aboveBanner/berth/modes");
        return button ? button->object->Get<ui::Rect>() : nullptr;
    }
};

class BellyTutorialTest : public TutorialsTest {
protected:
    // The connection is static and not tied to one test, so the base port is connected again to
    // keep this test's belly out of later ones.
    ~BellyTutorialTest() override { HoleBellyTutorialPort::Connect<HoleBellyTutorialPort>(); }

    bool Showing() { return IsShown("bellyTutorial/overlay/dim"); }
    /// The game connects the belly of its own as it boots: this one takes its place before the home loads.
    template <class Belly>
    void ComeHomeTo(int games) {
        // A wait of 0 gets the game booted without letting time pass; a belly connected before
        // that would be replaced by the boot.
        Play(fmt::format("games {}\nwait 0", games));
        HoleBellyTutorialPort::Connect<Belly>();
        Play("wait 3");
    }
};

TEST_F(BellyTutorialTest, AnUnconnectedBellyNeverShowsIt) {
    ComeHome(20);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(State(), "Home");
}

TEST_F(BellyTutorialTest, ClosingSavesAtOnceAndItNeverComesBack) {
    ComeHomeTo<DueBelly>(3);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(State(), "HoleBellyTutorial");
    // No wait follows the tap: overlay, state and saved flag must have changed by the time it
    // returns.
    Play("tap bellyTutorial/overlay/close");
    EXPECT_FALSE(Showing());
    EXPECT_EQ(State(), "Home");
    EXPECT_EQ(Pref(std::string(HoleBellyFTUEController::HOLE_BELLY_FTUE_SHOWN_KEY)), 1);
    Quit();
    ComeHome(4);
    EXPECT_FALSE(Showing()) << "once per install";
}

// Unlike the close button, a tap on the target must leave the state alone: setting Home here would
// override the GameModeSelection that the button asks for.
TEST_F(BellyTutorialTest, ItsTargetClosesItAndKeepsItsOwnAction) {
    ConfigureFrom("classic.json");
    ComeHomeTo<PointedBelly>(3);
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(IsShown("modes/pointer/hand"));
    Play("tap modes\nwait 0.5");
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(IsShown("modes/pointer/hand"));
    EXPECT_EQ(State(), "GameModeSelection") << "the state is the target's to set";
    EXPECT_EQ(Pref(std::string(HoleBellyFTUEController::HOLE_BELLY_FTUE_SHOWN_KEY)), 1);
    Play("tap close\nwait 1");
    EXPECT_FALSE(Showing()) << "back in the home it stays closed";
}

/// The hours away are paid first, on the first home of a run; their popup holds no state of its own.
class BehindOfflineRewardsTest : public TutorialsTest {
protected:
    static constexpr const char* OFFLINE_CLAIM = "offlineRewards/canvas/popup/card/claim";
    static constexpr const char* RANK_UP = "rankUp/popup/card/continue";

    BehindOfflineRewardsTest() {
        Configure(R"({"GeneralConfig": {"IsOfflineEarningsEnabled": true},
                      "SpecialOfferV2Config": {"IsActive": false}})");
    }

    /// Boots three hours after the profile was last saved, with that many games played.
    void ComeBackAfterHours(int games) {
        // In a format string }} yields one brace, so the key set here is L}.
        Play(fmt::format("set L}} \"03/01/2026 09:01:00\"\ngames {}\nwait 3", games));
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(IsShown(OFFLINE_CLAIM));
    }
};

// The state reads Home while the offline popup is up, so a free state alone must not start the
// tutorial. Claiming the hours brings the rank-up, and the overlay has to wait until that one is
// closed as well.
TEST_F(BehindOfflineRewardsTest, TheGameModeTutorialWaitsForTheHoursAwayAndTheirRankUp) {
    ConfigureFrom("classic.json");
    Configure(GAME_MODE_ON);
    ComeBackAfterHours(5);
    EXPECT_FALSE(IsShown("gameModeTutorial/overlay/dim"));
    EXPECT_EQ(State(), "Home");
    Play(fmt::format("tap {}\nwait 1.5", OFFLINE_CLAIM));
    EXPECT_FALSE(IsShown(OFFLINE_CLAIM));
    ASSERT_TRUE(IsShown(RANK_UP)) << "the first rank is 20 XP: three hours away reach it";
    EXPECT_FALSE(IsShown("gameModeTutorial/overlay/dim"));
    Play(fmt::format("wait 2\ntap {}\nwait 1", RANK_UP));
    EXPECT_FALSE(IsShown(RANK_UP));
    EXPECT_TRUE(IsShown("gameModeTutorial/overlay/dim")) << "its turn came when the popups had gone";
    EXPECT_EQ(State(), "GameModeTutorial");
}

TEST_F(BehindOfflineRewardsTest, TheTicketsTutorialWaitsForTheHoursAwayAndTheirRankUp) {
    ConfigureFrom("classic.json");
    Configure(TICKETS_TO_STORE);
    ComeBackAfterHours(5);
    EXPECT_FALSE(IsShown("ticketsTutorial/popup/card"));
    Play(fmt::format("tap {}\nwait 1.5", OFFLINE_CLAIM));
    ASSERT_TRUE(IsShown(RANK_UP));
    EXPECT_FALSE(IsShown("ticketsTutorial/popup/card"));
    Play(fmt::format("wait 2\ntap {}\nwait 1", RANK_UP));
    EXPECT_TRUE(IsShown("ticketsTutorial/popup/card/close"));
}

} // namespace
