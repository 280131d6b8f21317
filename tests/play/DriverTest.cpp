/*
 * Tests the script driver together with what a start of the game reads, writes and reports. A
 * script holds one command a line; Play answers with the result of the last one and throws when
 * one fails, while Try hands the failure back as an answer. Configurations and options are set
 * before a start, so tests that need two of them call Quit in between, and the saves carry over
 * from one run to the next.
 */
#include "play/PlayTest.h"

#include "foundation/modes/GameModeManager.h"
#include "foundation/profile/PlayerData.h"
#include "progression/star_road/CrownsController.h"

namespace game {
namespace {

using Boot = PlayTest;

/// Sets TZ while it lasts.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library keeps the zone it last read, so tzset must follow each change of TZ, here
        // and in the destructor.
        tzset();
    }
    ~TimeZone() {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(Boot, ReachesTheHomeThatTheConfigurationChooses) {
    EXPECT_EQ(Play("until Home\nstate")["scene"], "HomeV2");
    Quit();
    Configure(R"({"MainMenuV2Config": {"FirstTimeAppearance": 3}})");
    // Two games are below the configured 3, so this start still goes to the other home scene.
    EXPECT_EQ(Play("games 2\nuntil Home\nstate")["scene"], "Home");
}

TEST_F(Boot, ASecondRunReadsWhatTheFirstSaved) {
    // The quotes keep the first # inside the name, while the one after them starts a comment. That
    // comment ends with its line, so the games command below it still runs.
    Play("set a \"Ann # 1\" # a comment\ngames 4\nuntil Home");
    PlayerData::Instance().xp = 77;
    Quit();

    EXPECT_EQ(Play("until Home\nstate")["games"], 4);
    EXPECT_EQ(PlayerData::Instance().pseudo, "Ann # 1");
    EXPECT_EQ(PlayerData::Instance().xp, 77);
}

TEST_F(Boot, OnlyADeveloperIsOfferedTheDebugScreen) {
    Play("until Home\ntap settings\nwait 1");
    EXPECT_FALSE(IsShown("links/cheats"));
    Quit();

    options.dev = true;
    Play("until Home\ntap settings\nwait 1\ntap links/cheats\nwait 1");
    EXPECT_TRUE(IsShown("debugger/view/tabs/Log"));
}

TEST_F(Boot, TheStarRoadStandsWhereTheSavedCrownsPutItBeforeAnyIsWon) {
    // Steps not shown yet: the road opens by itself as the home comes up.
    Play("games 2\nset Kavrin.Opti.starRoadCrowns 209\nuntil StarRoad");
    const CrownsController& crowns = *CrownsController::Instance;
    EXPECT_EQ(crowns.CurrentStepIndex(), 1);
    EXPECT_EQ(crowns.CurrentStepCrowns(), 149);
    EXPECT_EQ(crowns.GetCurrentRank().rankId, "bronzeII");
    EXPECT_TRUE(crowns.NeedToBeShown());
}

TEST_F(Boot, RestoresTheLastModeOnlyWhereTheConfigurationLetsThePlayerChoose) {
    // The mode is saved once for both runs. The first comes up in Timer without losing what was
    // saved, since the second, with both options turned off, comes up in SpeedRun from the same
    // saves.
    Play("set e \"SpeedRun\"\nuntil Home");
    EXPECT_TRUE(GameModeManager::Instance->IsModeTimer());
    Quit();

    Configure(
        R"({"WorldsShopConfig": {"IsEnabled": false}, "RvForSpecialModeConfig": {"IsEnabled": false}})");
    Play("until Home");
    EXPECT_TRUE(GameModeManager::Instance->IsModeSpeedRun());
}

TEST_F(Boot, AFloatIsAnsweredAsItWasSet) {
    Play("set x 0.1");
    // 0.1 has no exact binary form. A float simply widened to a double would be about 0.1000000015
    // and differ from the 0.1 here, so the answer must give back the decimal that was set.
    EXPECT_EQ(Pref("x"), 0.1);
}

TEST_F(Boot, FinishWaitsForAMatchThatIsStillLoading) {
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 2}})");
    // Nothing waits for the match between the tap and finish, so finish arrives while it is still
    // loading. The two-second match keeps the rest short.
    EXPECT_EQ(Play("until Home\nwait 2\ntap play\nfinish\nstate")["state"], "EndGame");
}

TEST_F(Boot, OnceThePlayerHasQuitCommandsFailAndTheSavesCanStillBeRead) {
    // Here the player leaves through the game's own quit button, not through the fixture's Quit.
    // Commands that need a running game must then fail, while reading a save must still work.
    Play("until Home\nwait 1\nkey escape\nwait 1\ntap quit");
    for (const char* command : {"match Timer City", "home", "finish", "wait 1", "monkey 1"}) {
        EXPECT_EQ(Try(command)["ok"], false) << command;
    }
    EXPECT_EQ(Pref("e"), "Timer");
}

TEST_F(Boot, ABadCommandFailsByItselfAndTheScriptGoesOn) {
    // The list covers unknown words, missing, surplus and negative arguments, and a wait that runs
    // out. 99999999999 is too large for 32 bits, 18446744073709551615 is the largest unsigned
    // 64-bit number, and 1e300 is beyond the range of a float.
    for (const char* command :
         {"dance", "wait", "wait -1", "wait 1 2", "until Nowhere", "until EndGame 0.1", "set k", "set k [1]",
          "set k 99999999999", "set k 18446744073709551615", "set k 1e300", "finish", "games 1.5",
          "tap nothing", "steer 2 0", "key any", "network maybe"}) {
        const Json answer = Try(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_TRUE(answer["error"].is_string()) << command;
    }
    // A line with nothing but a comment gives a null answer, neither a success nor a failure.
    EXPECT_TRUE(Try("  # nothing").is_null());
    // The first stats starts the count afresh, so the second reports just the half second between
    // them: 30 frames, at 60 a second.
    Play("until Home\nstats\nwait 0.5");
    EXPECT_EQ(Play("stats")["frames"], 30);
}

TEST_F(Boot, NotificationsAreReportedInFullAndSoIsCancellingThem) {
    Configure(R"({"LocalNotificationConfig": {"IsEnabled": true, "Titles": ["Hungry?"], "Bodies": ["Eat up"],
                  "DelaysInMinutes": [90]}})");
    Play("until Home");
    auto notifications = TakeEvents("notification");
    ASSERT_EQ(notifications.size(), 2u);
    // Cancelling must come first; the other way round it would take the newly scheduled
    // notification with it.
    EXPECT_EQ(notifications[0].dump(), R"({"kind":"notification","name":"cancel_all"})");
    // A frame after the configured 90 minutes from the start.
    EXPECT_EQ(notifications[1]["time"].get<std::string>().substr(0, 19), "2026-03-01T13:30:00");
    // The time was compared above to the second, by its first 19 characters. It is taken out so
    // that the rest can be compared as exact text, field order included.
    notifications[1].erase("time");
    EXPECT_EQ(notifications[1].dump(),
              R"({"kind":"notification","name":"Hungry?","body":"Eat up","channel":"channel_id","id":200})");
}

TEST_F(Boot, TheLocalClockKeepsTheTimeZoneOfTz) {
    // POSIX counts offsets west of Greenwich as positive, so XST-9 is nine hours ahead of UTC.
    // Five in the morning local time is thus eight in the evening of the day before in UTC, while
    // the local day is still the 1st.
    const TimeZone tokyo("XST-9");
    options.now = engine::DateTime::Parse("2026-03-01T05:00:00");
    Play("until Home");
    EXPECT_EQ(engine::DateTime::UtcNow().ToString(), "02/28/2026 20:00:00");
    EXPECT_EQ(engine::DateTime::Now().Day(), 1);
}

TEST_F(Boot, AMatchsStateHasThePlayersXpAndTheCamerasDistance) {
    const Json start = Play("match Timer City\nstate");
    EXPECT_EQ(start["xp"], 0);
    EXPECT_NEAR(start["camera"].get<double>(), std::hypot(13.0, 16.0), 1);
    const Json later = Play("autoplay on\nwait 20\nstate");
    EXPECT_GT(later["xp"].get<int>(), 0);
    EXPECT_GT(later["camera"].get<double>(), start["camera"].get<double>())
        << "a bigger hole is seen from further";
    // Outside a match the field is left out altogether, not set to 0.
    EXPECT_EQ(Play("home\nstate").contains("xp"), false);
}

TEST_F(Boot, AnswersListTheirFieldsAsTheGameAddsThem) {
    // This holds only while Json keeps fields in the order they were added. With sorted keys,
    // "games" would come before "ok".
    EXPECT_EQ(Play("until Home\nstate").begin().key(), "ok");
    const auto views = TakeEvents("analytics", "mainview");
    ASSERT_FALSE(views.empty());
    EXPECT_EQ(views[0].begin().key(), "kind");
    EXPECT_EQ(views[0]["properties"].begin().key(), "game_count");
    EXPECT_EQ(std::prev(views[0]["properties"].end()).key(), "control_type");
}

} // namespace
} // namespace game
