/*
 * Drives the cheat page, the cohort window and the in-match cheat strip by the taps a tester would
 * make, then reads back the labels, saved preferences and match state they change. The developer
 * option is set in the fixture's constructor, before the first Play of a test starts the game, and
 * the helpers walk from the home to the page under test. Several tests quit and start again, which
 * tells a value that was saved from one that merely changed on screen. The last fixture leaves the
 * option alone and looks for the same windows in an ordinary player's game.
 */
#include "play/PlayTest.h"

#include "devtools/cheats/CheatsManager.h"
#include "devtools/cohorts/ABTestSwitcherWindow.h"
#include "engine/scene/World.h"
#include "host/sdk/debug/DebuggerCanvas.h"
#include "progression/powerups/InGamePickablePowerup.h"

namespace {

using namespace engine;
using namespace game;

/// Two cohorts that no player falls into by chance, each with a match of its own length.
constexpr const char* COHORTS = R"({"cohorts": [
    {"name": "long", "uuid": "c0de-1", "percent": 0, "items": {"GameDurationConfig": {"GameDurationInSeconds": 150}}},
    {"name": "short", "uuid": "c0de-2", "percent": 0, "items": {"GameDurationConfig": {"GameDurationInSeconds": 45}}}
]})";

class DevToolsTest : public PlayTest {
protected:
    DevToolsTest() { options.dev = true; }

    /// From the home, as a tester does: the settings, then their cheat button.
    void OpenDebugScreen() { Play("until Home\ntap settings\nwait 1\ntap cheats\nwait 0.5"); }
    void OpenCohortWindow() {
        OpenDebugScreen();
        Play("tap Cohorts\nwait 0.3\ntap Cohort window\nwait 0.5");
    }
    /// The cheat page is taller than the screen; its lower rows come up under a finger.
    void ScrollDown() { Play("press 270 820\nmove 270 620\nmove 270 420\nmove 270 220\nrelease\nwait 0.5"); }
    // The next Play after Quit starts the game anew from its saves. It stops at the home, where
    // OpenDebugScreen and OpenCohortWindow can take over.
    void Restart() {
        Quit();
        Play("until Home");
    }
};

TEST_F(DevToolsTest, EachCheatRowChangesWhatItSaysAtOnceAndAfterARestart) {
    OpenDebugScreen();
    // TextOf gives an optional, so the dereference relies on the page being open already.
    const std::string before = *TextOf("balances");
    Play("tap 500 coins\ntap 500 gems\ntap 100 tickets\ntap 100 Crowns\ntap 100 XP\ntap Game count +1\ntap 3 "
         "key");
    const std::string after = *TextOf("balances");
    EXPECT_NE(after, before);
    // For the first three only the leading digit is matched: "Coins: 5" is found in "Coins: 500",
    // and would be in "Coins: 520" too. Crowns and XP are matched to three digits.
    for (const char* amount : {"Coins: 5", "Gems: 5", "Tickets: 1", "Crowns: 100", "XP: 100"}) {
        EXPECT_NE(after.find(amount), std::string::npos) << amount << " in " << after;
    }
    EXPECT_EQ(TextOf("games"), "Game count: 1");
    EXPECT_EQ(TextOf("keys"), "Keys: 3");
    Play("tap CH");
    EXPECT_EQ(TextOf("language"), "Language: Chinese");

    Restart();
    OpenDebugScreen();
    EXPECT_EQ(TextOf("balances"), after);
    EXPECT_EQ(TextOf("games"), "Game count: 1");
    EXPECT_EQ(TextOf("keys"), "Keys: 3");
    EXPECT_EQ(TextOf("language"), "Language: Chinese");
    EXPECT_EQ(TextOf("cheats"), "调试") << "the home is built in the language chosen";
}

TEST_F(DevToolsTest, TheCohortWindowsRowsChangeWhatTheySayAtOnceAndAfterARestart) {
    OpenCohortWindow();
    // The starting rank is read instead of assumed, and the later checks are relative to it. Gold
    // has a known start of 0, and two taps on its plus bring it to 1000.
    const std::string rank = *TextOf("RANK/amount");
    EXPECT_EQ(TextOf("GOLD/amount"), "0");
    EXPECT_EQ(TextOf("SKINS/amount"), "-1");
    Play("tap RANK/plus\ntap GOLD/plus\ntap GOLD/plus\ntap SKINS/plus");
    EXPECT_EQ(TextOf("RANK/amount"), std::to_string(std::stoi(rank) + 1));
    EXPECT_EQ(TextOf("GOLD/amount"), "1000");

    Restart();
    OpenCohortWindow();
    EXPECT_EQ(TextOf("RANK/amount"), std::to_string(std::stoi(rank) + 1));
    EXPECT_EQ(TextOf("GOLD/amount"), "1000");
    // The window is closed by its own button, after which its rows must no longer count as shown.
    Play("tap GOLD/minus\ntap abtests/popup/card/close\nwait 0.5");
    EXPECT_FALSE(IsShown("GOLD/amount"));
}

TEST_F(DevToolsTest, AForcedCohortChangesTheConfigurationThatTheNextStartUses) {
    // The cohorts must be in place before OpenCohortWindow, whose first command starts the game.
    // With a percent of 0 the player begins in neither, hence the NONE below.
    Configure(COHORTS);
    OpenCohortWindow();
    EXPECT_EQ(TextOf("loaded"), "LOADED");
    EXPECT_EQ(TextOf("cohort/value"), "NONE");
    Play("tap short\nwait 0.1");
    EXPECT_EQ(Pref("Override_PlayerPref"), "short");
    EXPECT_EQ(TextOf("cohort/value"), "short");
    EXPECT_EQ(TextOf("uuid/value"), "c0de-2");
    // The choice is saved, but the running game keeps the configuration it started with. A clock
    // above 60 could not come from the short cohort's 45 seconds; after the restart the clock must
    // be at 45 or less, since a moment may have passed before it is read.
    EXPECT_GT(Play("home\nmatch Timer Mall\nstate")["clock"].get<int>(), 60) << "this start keeps its cohort";

    Restart();
    EXPECT_LE(Play("match Timer Mall\nstate")["clock"].get<int>(), 45);
    Play("home");
    OpenDebugScreen();
    Play("tap Status\nwait 0.3");
    EXPECT_EQ(TextOf("cohort"), "Cohort: short");
}

TEST_F(DevToolsTest, TheInMatchCheatsChangeThePickupAndWinTheMatch) {
    // One powerup of the five is enabled, so the pickup in the match is known to be Bigger before
    // the cheat changes it.
    Configure(R"({"UpgradablePowerupsConfig": {"EnabledPowerups": [1, 0, 0, 0, 0], "Interval": 1}})");
    Play("games 9\nmatch Timer Mall");
    // The test stops here unless there is exactly one pickup, because it is dereferenced further
    // down without another check.
    ASSERT_EQ(World::FindAll<InGamePickablePowerup>().size(), 1u);
    Play("tap cheats/strip/debug\nwait 0.5");
    ScrollDown();
    EXPECT_EQ(TextOf("pickup"), "Pickup: Bigger");
    Play("tap MAGNET\nwait 0.1");
    EXPECT_EQ(TextOf("pickup"), "Pickup: Magnet");
    // The label and the object in the world must agree: the cheat has to change the pickup itself
    // and not just the text about it.
    EXPECT_EQ(World::Find<InGamePickablePowerup>()->Type(), PowerUpType::Magnet);

    // The order matters: max comes before finish, so the player's hole is already at level 20 when
    // the clock skips to the end.
    Play("tap debugger/view/close\ntap cheats/strip/max\nwait 0.2\ntap cheats/strip/finish");
    const Json holes = Play("state")["holes"];
    EXPECT_EQ(holes[0]["level"], 20);
    EXPECT_LE(Play("wait 0.1\nstate")["clock"].get<int>(), 5) << "the clock skips to its last seconds";
    const Json end = Play("finish\nstate")["holes"];
    // Index 0 is the player's hole, so the rivals start at 1. The comparison is strict, and a tie
    // for first place would fail.
    for (std::size_t i = 1; i < end.size(); ++i) {
        EXPECT_GT(end[0]["points"].get<int>(), end[i]["points"].get<int>()) << end[i]["name"];
    }
}

TEST_F(DevToolsTest, TheStripsOtherCheatsActOnThePlayersHole) {
    Play("match Timer Mall\ntap cheats/strip/max\nwait 0.2");
    EXPECT_EQ(Play("state")["holes"][0]["level"], 20);
    Play("tap cheats/strip/min\nwait 0.2");
    EXPECT_EQ(Play("state")["holes"][0]["level"], 1) << "level 0 is raised to 1";
    Play("tap cheats/strip/kill\nwait 0.1");
    EXPECT_EQ(Play("state")["holes"][0]["dead"], true);

    Play("tap cheats/strip/debug\nwait 0.5\ntap Win game\ntap debugger/view/close");
    // Play throws when a command fails, so reaching the end screen within the limit of 5 is the
    // check itself. The hole was killed just before, and the button must work all the same.
    EXPECT_NO_THROW(Play("until EndGame 5")) << "the debug page's own way to end the match";
}

TEST_F(DevToolsTest, ThreeKeysFromTheCheatPageOpenTheChestRoomAfterTheNextMatch) {
    Play("games 8");
    OpenDebugScreen();
    Play("tap 3 key\ntap debugger/view/close\nmatch Timer City\nfinish");
    // The screens between a match and the chest room can vary. Each pass taps the first of the
    // four buttons that answers, waits half a second, and stops once a chest is on show. Eighty
    // passes bound this at about 40 seconds of play.
    for (int glance = 0; glance < 80 && !IsShown("chest1"); ++glance) {
        for (const char* way : {"claim", "decline", "continue", "close"}) {
            // Try puts a missing button in its answer where Play would throw, so the loop can
            // simply go on to the next name.
            if (Try(fmt::format("tap {}", way))["ok"]) {
                break;
            }
        }
        Play("wait 0.5");
    }
    EXPECT_TRUE(IsShown("chest1"));
}

class WithoutDevTest : public PlayTest {};

TEST_F(WithoutDevTest, NoCheatButtonWindowOrOverlayCanBeReachedByAnyTap) {
    Play("until Home\ntap settings\nwait 1");
    EXPECT_FALSE(IsShown("cheats"));
    Play("home\nmonkey 60\nhome\nmatch Timer Mall");
    // The search comes after the home, the monkey's taps and a loaded match, so a cheat object
    // made by any of these and still alive would be found.
    EXPECT_EQ(World::Find<CheatsManager>(Search::All), nullptr);
    EXPECT_EQ(World::Find<ABTestSwitcherWindow>(Search::All), nullptr);
    EXPECT_EQ(World::Find<DebuggerCanvas>(Search::All), nullptr);
}

} // namespace
