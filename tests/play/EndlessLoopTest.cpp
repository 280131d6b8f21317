/*
 * Follows the endless mode through whole visits: from the button on the home into the scene,
 * through levels won, claimed and spent, and back to the home or over a restart. ComeHome gets
 * past the one-time note, EnterScene taps the button and PlayUntilWon lets the autoplayer eat
 * until a level is complete. What must last is checked through the saved INC_ preferences and the
 * driver's state. The offline tests move the clock between two runs, because the stars offered
 * depend on the time since the last visit.
 */
#include "play/PlayTest.h"

#include "endless/core/GameManager.h"
#include "endless/entry/Loader.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "foundation/screen/DontDestroyCanvas.h"

#include <fmt/format.h>

#include <algorithm>

#include <string>
#include <vector>

namespace game {
namespace {

class EndlessLoopTest : public PlayTest {
protected:
    static constexpr const char* BUTTON = "endlessButton/endless";
    static constexpr const char* NOTE_CLOSE = "endlessTip/close";
    static constexpr const char* OFFER = "offlinePanel/card/time";

    EndlessLoopTest() {
        // Nothing else of the home's arrivals: the daily prizes, and the home's own pay for the hours away.
        Configure(R"({"GeneralConfig": {"IsDailyRewardEnabled": false, "IsOfflineEarningsEnabled": false}})");
    }

    /// The home at the button's game count, its note closed once.
    void ComeHome(int games = 3) {
        // Three games is the count at which the button first appears. On later visits the note no
        // longer shows and the tap is skipped.
        Play(fmt::format("games {}\nuntil Home\nwait 1", games));
        if (IsShown(NOTE_CLOSE)) {
            Play(fmt::format("tap {}\nwait 0.3", NOTE_CLOSE));
        }
    }

    // Needs the button on show, so ComeHome or an equal walk to the home has to come first. The
    // wait covers the change of scene.
    Json EnterScene() {
        Play(fmt::format("tap {}\nwait 1.5", BUTTON));
        return Play("state");
    }

    std::int64_t Stars() { return Play("state")["stars"].get<std::int64_t>(); }

    /// Autoplays until the level is won, then lets go; the state at the win.
    Json PlayUntilWon() {
        Play("autoplay on");
        // Four looks a second for 600 seconds make the ten minutes of the failure message.
        for (int quarter = 0; quarter < 4 * 600; ++quarter) {
            const Json state = Play("wait 0.25\nstate");
            if (state["progress"].get<std::int64_t>() >= state["requirement"].get<std::int64_t>()) {
                // Autoplay is let go as soon as the win is seen, because it would go on to claim
                // the level by itself. The state returned was read before any claim, so callers
                // can work out the reward from its stars and progress.
                Play("autoplay off\nwait 1");
                return state;
            }
        }
        // ASSERT and FAIL can't be used in a function that returns a value. This marks the test as
        // failed and still hands back a state.
        ADD_FAILURE() << "no level won in ten minutes";
        return Play("autoplay off\nstate");
    }
};

TEST_F(EndlessLoopTest, TheButtonComesAtItsGameCountWithItsNoteOnceAndOpensTheSceneOnce) {
    Play("games 2\nuntil Home\nwait 1");
    EXPECT_FALSE(IsShown(BUTTON)) << "before its game count";
    Quit();

    Play("games 3\nuntil Home\nwait 1");
    ASSERT_TRUE(IsShown(BUTTON));
    EXPECT_EQ(TextOf(BUTTON), "Level 1") << "nothing saved yet";
    ASSERT_TRUE(IsShown(NOTE_CLOSE));
    Quit();
    Play("until Home\nwait 1");
    ASSERT_TRUE(IsShown(NOTE_CLOSE)) << "left without closing it, so it comes again";
    Play(fmt::format("tap {}\nwait 0.3", NOTE_CLOSE));
    EXPECT_FALSE(IsShown(NOTE_CLOSE));
    EXPECT_EQ(Pref("INC_ENDLESS_FTUE_BTN"), 1);
    Quit();
    Play("until Home\nwait 1");
    EXPECT_FALSE(IsShown(NOTE_CLOSE)) << "closed once, never again";

    Play(fmt::format("tap {}\nwait 0.1", BUTTON));
    // The second press may find the button no longer taking taps, which is fine, so it goes
    // through Try. The single manager counted at the end shows that just one scene was loaded.
    Try(fmt::format("tap {}", BUTTON));
    Play("wait 1.5");
    const Json state = Play("state");
    EXPECT_EQ(state["scene"], "Incremental");
    EXPECT_EQ(state["state"], "Endless");
    EXPECT_EQ(state["level"], 1);
    EXPECT_EQ(state["stars"], 0);
    EXPECT_EQ(state["progress"], 0);
    EXPECT_EQ(state["requirement"], 100);
    std::vector<std::string> keys;
    for (const auto& [key, value] : state.items()) {
        if (key != "ok") { // the driver's answer itself
            keys.push_back(key);
        }
    }
    // Sorting takes the order of the answer out of the comparison. The whole list is compared, so
    // a surplus field fails as surely as a missing one.
    std::ranges::sort(keys);
    EXPECT_EQ(keys, (std::vector<std::string>{"games", "level", "progress", "requirement", "scene", "stars",
                                              "state"}))
        << "nothing of a match's manager";
    ASSERT_TRUE(DontDestroyCanvas::Instance);
    EXPECT_FALSE(DontDestroyCanvas::Instance->Object().IsActiveSelf())
        << "the home's persistent canvas hides";
    EXPECT_EQ(engine::World::FindAll<endless::GameManager>().size(), 1u) << "one load for two presses";
}

TEST_F(EndlessLoopTest, ALevelEatenIsClaimedThenOneDoubledByAVideoAndAllIsKeptAtHomeAndAfterARestart) {
    ComeHome();
    EnterScene();
    ASSERT_TRUE(IsShown("close"));
    const Json first = PlayUntilWon();
    Play("tap claim\nwait 3");
    Json state = Play("state");
    // Nothing had been earned before the first win, so the balance after the claim is exactly that
    // level's progress.
    EXPECT_EQ(state["stars"], first["progress"]) << "the whole progress, once";
    EXPECT_EQ(state["level"], 2);
    // The requirement grows by 1.6 from level to level: 100, then 160, then the 256 checked after
    // the restart.
    EXPECT_EQ(state["requirement"], 160);

    // The autoplayer spends on upgrades as it plays: the balance counts from the second win.
    const Json second = PlayUntilWon();
    const std::int64_t before = second["stars"].get<std::int64_t>();
    // Takes away the videos reported so far, so that the count below belongs to this claim alone.
    TakeEvents("video");
    Play("tap double\nwait 3");
    EXPECT_EQ(TakeEvents("video", "level_up_mfzs").size(), 1u);
    state = Play("state");
    // The balance before the claim is kept and twice the progress is added: 50 stars and a
    // progress of 170 would make 390.
    EXPECT_EQ(state["stars"].get<std::int64_t>(), before + 2 * second["progress"].get<std::int64_t>());
    EXPECT_EQ(state["level"], 3) << "one level up for the doubled claim";

    Play("tap close\nwait 1.5");
    EXPECT_EQ(Play("state")["scene"], "HomeV2");
    EXPECT_EQ(TextOf(BUTTON), "Level 3");
    ASSERT_TRUE(DontDestroyCanvas::Instance);
    EXPECT_TRUE(DontDestroyCanvas::Instance->Object().IsActiveSelf()) << "the home's canvas is back";
    Quit();
    Play("until Home\nwait 1");
    const Json kept = EnterScene();
    EXPECT_EQ(kept["level"], 3);
    EXPECT_EQ(kept["stars"], state["stars"]);
    EXPECT_EQ(kept["requirement"], 256);
}

TEST_F(EndlessLoopTest, EveryVisitHasOneLoaderAndTheWayBackFadesInRealTimeAndRestoresTheHome) {
    ComeHome();
    // The visits are repeated because a loader left behind by each would add up; there must be one
    // after every return.
    for (int visit = 1; visit <= 3; ++visit) {
        EXPECT_EQ(EnterScene()["scene"], "Incremental") << visit;
        Play("set INC_LEVEL_POINTS 40");
        // As the win panel leaves it: game time stopped.
        engine::Time::SetScale(0);
        // With game time stopped, a fade that ran on it would never finish. Getting home at all
        // shows that it runs in real time, and the scale must be back at 1 afterwards.
        Play("home");
        EXPECT_EQ(engine::Time::Scale(), 1) << visit;
        EXPECT_EQ(Play("state")["scene"], "HomeV2") << visit;
        ASSERT_TRUE(DontDestroyCanvas::Instance);
        EXPECT_TRUE(DontDestroyCanvas::Instance->Object().IsActiveSelf()) << visit;
        EXPECT_EQ(engine::World::FindAll<endless::Loader>().size(), 1u) << visit;
        EXPECT_TRUE(Pref("INC_LAST_ONLINE").is_string()) << visit;
    }
}

TEST_F(EndlessLoopTest, TheIdleOverlayStaysAwayFromTheSceneAndComesBackAtHome) {
    constexpr const char* OVERLAY = "InactivityScreenController/inactivity/root/column/question";
    Configure(R"({"GeneralConfig": {"IsDailyRewardEnabled": false, "IsOfflineEarningsEnabled": false},
                 "InactivityScreenConfig": {"IsEnabled": true}})");
    ComeHome();
    EnterScene();
    // At home 6.5 seconds without input are enough to bring the overlay up, so 20 seconds in the
    // scene are ample to show that it is held back there.
    Play("wait 20");
    EXPECT_FALSE(IsShown(OVERLAY)) << "an idle game is left running";
    Play("tap close\nwait 1.5");
    ASSERT_EQ(Play("state")["scene"], "HomeV2");
    Play("wait 6.5");
    EXPECT_TRUE(IsShown(OVERLAY)) << "the scene's hold goes with it";
}

TEST_F(EndlessLoopTest, AutoplayTakesThePlainClaimsEatsItsWayUpAndBuysUpgrades) {
    // The saved time lies an hour before the clock this run starts with, and level 3 is high
    // enough for an offer. Sixty minutes at one star each make the 60 checked below.
    Play("set INC_LAST_ONLINE \"03/01/2026 11:00:00\"\nset INC_LEVEL 3");
    ComeHome();
    EnterScene();
    ASSERT_TRUE(IsShown(OFFER));
    // Its first glance claims; the next, a second later, may buy an upgrade with the stars.
    Play("autoplay on\nwait 0.6");
    EXPECT_FALSE(IsShown(OFFER)) << "the offer is claimed";
    EXPECT_EQ(Stars(), 60) << "plainly, an hour at 1";

    // Left to itself for five minutes, it eats whole levels, claims them and spends what it earns.
    Play("wait 300");
    const Json state = Play("state");
    // It started at level 3, so this asks for at least two more levels won and claimed. The size
    // upgrade above 1 shows that stars were spent as well.
    EXPECT_GE(state["level"].get<int>(), 5);
    EXPECT_GT(Pref("INC_SIZE_LVL").get<int>(), 1);
    Play("autoplay off");
    // Turning autoplay off must also centre the joystick, or the hole would keep moving the way it
    // was last steered.
    EXPECT_EQ(engine::Input::Axes(), engine::Vec2(0));
}

TEST_F(EndlessLoopTest, TheSavedLevelAndItsWholeProgressShowOnTheButtonAndInTheScene) {
    // These numbers are beyond a signed 32-bit integer, and the last is beyond an unsigned one
    // too. They are saved as quoted text, and must come back whole on the button's scene.
    Play("set INC_LEVEL 7\nset INC_LEVEL_POINTS \"3000000000\"\nset INC_REQUIRED_POINTS \"4000000000\"\n"
         "set INC_POINTS \"9000000000\"");
    ComeHome();
    EXPECT_EQ(TextOf(BUTTON), "Level 7");
    const Json state = EnterScene();
    EXPECT_EQ(state["level"], 7);
    EXPECT_EQ(state["stars"], 9'000'000'000);
    // Whatever the hole sits on as the field fills falls in at once, at the ring's few stars apiece.
    EXPECT_GE(state["progress"].get<std::int64_t>(), 3'000'000'000);
    EXPECT_LT(state["progress"].get<std::int64_t>(), 3'000'001'000);
    EXPECT_EQ(state["requirement"], 4'000'000'000);
}

TEST_F(EndlessLoopTest, TwoHoursAwayAreOfferedOnceDoubledOnceByAVideoAndSavedAsPaid) {
    Play("set INC_LEVEL 3\nset INC_OFFLINE_LVL 2");
    ComeHome();
    EnterScene();
    EXPECT_FALSE(IsShown(OFFER)) << "no time away yet";
    Quit();

    // Closed for two hours, and the few seconds of the first run.
    Play("clock 7210");
    ComeHome();
    EnterScene();
    ASSERT_TRUE(IsShown(OFFER));
    // Whole minutes are paid, so the seconds beyond two hours add nothing.
    EXPECT_EQ(TextOf(OFFER), "You swallowed 240 <sprite name=Star>") << "120 minutes at 2";
    EXPECT_EQ(TextOf("offlinePanel/card/ribbon/band/title"), "Welcome back!");
    EXPECT_EQ(TextOf("offlinePanel/card/double"), "480<sprite name=Star>");
    // Ten more minutes away would be worth 20 stars at this rate. The offer must stay at 240 while
    // it is up.
    Play("focus off\nwait 1\nclock 600\nfocus on\nwait 1");
    EXPECT_EQ(TextOf(OFFER), "You swallowed 240 <sprite name=Star>") << "the offer up is not counted again";
    TakeEvents("video");

    // A second double and a plain claim follow at once, through Try because the buttons may
    // already be gone. Paying twice would give 960 stars, and doubling plus claiming 720, so the
    // 480 below means one payment.
    Play("tap double\nwait 0.1");
    Try("tap double");
    Try("tap claim");
    Play("wait 1");
    EXPECT_EQ(TakeEvents("video", "level_up_mfzs").size(), 1u);
    EXPECT_EQ(Stars(), 480);
    EXPECT_EQ(Pref("INC_POINTS"), 480) << "saved as paid";
    EXPECT_FALSE(IsShown(OFFER));
    Play("focus off\nwait 1\nfocus on\nwait 1");
    EXPECT_FALSE(IsShown(OFFER)) << "paid once";
}

TEST_F(EndlessLoopTest, AnOfferLeftUnpaidIsOfferedAgainAfterARestartAndTheCapHolds) {
    Play("set INC_LEVEL 3\nset INC_OFFLINE_LVL 2");
    ComeHome();
    EnterScene();
    Quit();

    // 36000 seconds are 600 minutes, which at 2 stars each would be 1200. The cap of 240 minutes
    // brings it down to 480.
    Play("clock 36000");
    ComeHome();
    EnterScene();
    ASSERT_TRUE(IsShown(OFFER));
    EXPECT_EQ(TextOf(OFFER), "You swallowed 480 <sprite name=Star>")
        << "ten hours, paid as the cap's 240 minutes";
    Quit();

    // The clock isn't moved this time, so the offer can't come from new time away: it has to be
    // the one left unpaid in the last run.
    Play("until Home\nwait 1");
    EnterScene();
    ASSERT_TRUE(IsShown(OFFER)) << "the unpaid offer is kept";
    EXPECT_EQ(TextOf(OFFER), "You swallowed 480 <sprite name=Star>");
    Play("tap claim\nwait 1");
    EXPECT_EQ(Stars(), 480);
    EXPECT_EQ(Pref("INC_POINTS"), 480);
}

TEST_F(EndlessLoopTest, BelowItsUnlockLevelNothingIsOffered) {
    // The other offline tests use level 3, and this one stays just below it. The offline upgrade
    // is set high, so that a missing offer can't be put down to a lack of upgrades.
    Play("set INC_LEVEL 2\nset INC_OFFLINE_LVL 5");
    ComeHome();
    EnterScene();
    Quit();
    Play("clock 7210");
    ComeHome();
    EnterScene();
    EXPECT_FALSE(IsShown(OFFER));
    EXPECT_EQ(Stars(), 0);
}

} // namespace
} // namespace game
