/*
 * Plays the offer of a special mode from end to end. Play, pressed at certain counts of games,
 * opens a popup; the match that follows, read back from the driver's state, tells whether the
 * video or the free way was taken. The popup also starts a window of an hour, in which Play goes
 * straight to a match and a side button on the home offers the mode instead. The tests move the
 * clock to get past that window. TakeEvents removes what it returns, so a check sees only what has
 * come since the last one of its kind.
 */
#include "play/PlayTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace game {
namespace {

constexpr std::string_view POPUP = "specialMode/popup/card";
constexpr std::string_view BUTTON = "specialModeButton";
constexpr std::string_view INDEX_KEY = "Kavrin.Optimization.RvForSpecialModeIndex";

/// The offer of a special mode on the second home's Play, with short timed matches and without the special
/// offer that would otherwise open after the first match and keep the side to itself.
class SpecialModeTest : public PlayTest {
protected:
    SpecialModeTest() {
        Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 3},
                      "SpecialOfferV2Config": {"IsActive": false}})");
        // The belly would fly the camera in at the homes between these matches.
        Configure(R"({"GeneralConfig": {"IsBellyEnabled": false}})");
    }

    /// From the home, past its guard, with that many games played: Play, and a moment for what it opens.
    std::string PressPlayAt(int games) {
        // The count has to be in place before Play is tapped, as it decides the outcome: with 6
        // the state returned is "RVforSpecialMode", with 7 it is "Loading".
        Play(fmt::format("games {}\nuntil Home\nwait 2.5\ntap play\nwait 0.5", games));
        return State();
    }
    std::string State() { return Play("state")["state"]; }
    /// The mode of the match that has started, once the holes can move.
    std::string MatchMode() { return Play("until Gameplay 20\nstate")["mode"]; }
    /// The analytics events whose names start so, each with the item it is about, as " name" after its own.
    std::vector<std::string> Analytics(std::string_view prefix) {
        // Takes all analytics events off the queue, not only those with the prefix, so a later
        // call with another prefix cannot find them. The defaults let an event without properties
        // or without a name through: it is listed by its bare event name. An event "show" about
        // "rv_special_mode_popup_0" becomes "show rv_special_mode_popup_0".
        std::vector<std::string> names;
        for (const Json& event : TakeEvents("analytics")) {
            const std::string name = event["name"];
            if (name.starts_with(prefix)) {
                const std::string item = event.value("properties", Json::object()).value("name", "");
                names.push_back(item.empty() ? name : name + " " + item);
            }
        }
        return names;
    }
    // Gives an empty string when neither title is shown, so a closed popup fails a comparison with
    // either mode.
    std::string ShownMode() {
        for (const char* mode : {"BattleRoyale", "SpeedRun"}) {
            if (IsShown(fmt::format("{}/previews/{}/column/title", POPUP, mode))) {
                return mode;
            }
        }
        return {};
    }
    /// Back home from a match, through its end screens.
    void BackHome() { Play("home\nwait 1"); }
};

TEST_F(SpecialModeTest, ThePopupComesOnItsGameCountsAndNotWhileItsWindowRuns) {
    // These counts lie beside 6 and 11, on which the popup opens further down. Quitting after each
    // one makes the next press start from a new boot.
    for (const int games : {5, 7, 10}) {
        EXPECT_EQ(PressPlayAt(games), "Loading") << games << " games: straight into the match";
        Quit();
    }
    // The index is saved when a popup comes, so it must still be absent here. The first popup
    // leaves 0, the second 1.
    EXPECT_FALSE(Pref(std::string(INDEX_KEY)).is_number()) << "no popup, no rotation";

    EXPECT_EQ(PressPlayAt(6), "RVforSpecialMode");
    EXPECT_EQ(ShownMode(), "BattleRoyale") << "the first of an install";
    Quit();
    EXPECT_EQ(PressPlayAt(11), "Loading") << "the window of the popup before still runs";
    Quit();
    // 3601 s is one second more than the window's hour. The clock has to move before the tap,
    // since it is the press of Play that finds the window over.
    Play("games 11\nuntil Home\nclock 3601\nwait 2.5\ntap play\nwait 0.5");
    EXPECT_EQ(State(), "RVforSpecialMode") << "and after it, on 11 again";
    EXPECT_EQ(ShownMode(), "SpeedRun") << "the modes take turns";
    EXPECT_EQ(Pref(std::string(INDEX_KEY)), 1);
}

TEST_F(SpecialModeTest, ThePopupShowsTheModeItsWindowAndAFreeWayThatComesAMomentLater) {
    Play("games 6\nuntil Home\nwait 2.5");
    DoubleTap("play");
    Play("wait 0.5");
    ASSERT_EQ(State(), "RVforSpecialMode");
    EXPECT_TRUE(TakeEvents("video").empty()) << "the second tap of a double tap on Play asks no video";
    EXPECT_EQ(TextOf(fmt::format("{}/previews/BattleRoyale/column/title", POPUP)), "Battle Royale");
    EXPECT_EQ(TextOf(fmt::format("{}/previews/BattleRoyale/column/description", POPUP)),
              "Twenty holes. Be the last one left");
    // A countdown of one hour that is a fraction of a second old reads 59:59, not 60:00.
    EXPECT_EQ(TextOf(fmt::format("{}/countdown/timer", POPUP)), "59:59");
    // One showing reports two events, one with the item in its properties and one with the item in
    // its own name. Comparing whole lists also fixes their order and rules out a third.
    EXPECT_EQ(Analytics("show"),
              (std::vector<std::string>{"show rv_special_mode_popup_0", "show:rv_special_mode_popup_0"}));
    // The same tap is tried about 0.5 s and 3 s after the popup opens, which brackets the delay of
    // the free way.
    EXPECT_FALSE(Try("tap decline")["ok"].get<bool>()) << "not yet";
    Play("wait 2.5");
    EXPECT_TRUE(Try("tap decline")["ok"].get<bool>());
}

TEST_F(SpecialModeTest, TheVideoPlaysTheModeOnOfferAndNoThanksTheOrdinaryMatch) {
    ASSERT_EQ(PressPlayAt(6), "RVforSpecialMode");
    Play("tap watch");
    EXPECT_EQ(MatchMode(), "BattleRoyale");
    EXPECT_EQ(TakeEvents("video", "level_win_mfzs").size(), 1u);
    EXPECT_EQ(Analytics("click"), (std::vector<std::string>{"click:rv_special_mode_popup_0"}))
        << "as a video's";
    Quit();

    // The 3 s after Play let the decline button appear. The mode on offer is SpeedRun by now, so
    // "Timer" cannot be mistaken for either special mode.
    Play("games 11\nuntil Home\nclock 3601\nwait 2.5\ntap play\nwait 3\ntap decline");
    EXPECT_EQ(MatchMode(), "Timer") << "declined: the mode there was";
    // The first match's video was taken off the queue above, so this speaks for the second match
    // alone.
    EXPECT_TRUE(TakeEvents("video").empty());
}

TEST_F(SpecialModeTest, TheDriversMatchGetsPastThePopupToTheModeItChose) {
    Play("games 11\nmatch SpeedRun Mall");
    const Json state = Play("state");
    EXPECT_EQ(state["mode"], "SpeedRun");
    EXPECT_EQ(state["map"], "Mall");
    EXPECT_TRUE(TakeEvents("video").empty()) << "by the free way";
    // The first popup of an install, at index 0, offers BattleRoyale. The match was SpeedRun all
    // the same, so the mode came from the driver's command and not from the offer.
    EXPECT_EQ(Pref(std::string(INDEX_KEY)), 0) << "the popup was there";
}

TEST_F(SpecialModeTest, TheSideButtonOffersTheModeForTheWindowsTimeAndPlaysItForAVideo) {
    ASSERT_EQ(PressPlayAt(6), "RVforSpecialMode");
    Play("wait 2.5\ntap decline");
    ASSERT_EQ(MatchMode(), "Timer");
    BackHome();
    ASSERT_TRUE(IsShown(BUTTON)) << "declining opens the window too";
    EXPECT_EQ(TextOf(fmt::format("{}/face/title", BUTTON)), "Battle Royale");
    const std::optional<std::string> left = TextOf(fmt::format("{}/face/caption", BUTTON));
    ASSERT_TRUE(left);
    EXPECT_EQ(left->size(), 5u) << *left << ": under the hour";
    EXPECT_THAT(Analytics("show"), testing::Contains("show rv_special_mode_home_0"));

    // Drops the events of the timed match before, so that the statistics below belong to the match
    // the button starts.
    TakeEvents("java");
    Play(fmt::format("tap {}", BUTTON));
    EXPECT_EQ(MatchMode(), "BattleRoyale");
    std::vector<Json> statistics = TakeEvents("java", "TJCustomEvent");
    // Custom events of other names may come as well. Just one "self_game" must remain before its
    // arguments are looked into.
    std::erase_if(statistics, [](const Json& event) { return event["args"][0] != "self_game"; });
    ASSERT_EQ(statistics.size(), 1u);
    EXPECT_EQ(statistics[0]["args"][0], "self_game");
    EXPECT_EQ(statistics[0]["args"][1]["challenge"], "battle mode");
    EXPECT_EQ(statistics[0]["args"][1]["complete"], "");
    BackHome();
    EXPECT_TRUE(IsShown(BUTTON)) << "a video leaves the window open";
    Quit();
    Play("until Home\nwait 2");
    EXPECT_TRUE(IsShown(BUTTON)) << "and so does a restart";

    // 3610 s outlast the hour however little of it has run. The wait lets the button go while the
    // home stays in front, with no restart to rebuild it.
    Play("clock 3610\nwait 1.5");
    EXPECT_FALSE(IsShown(BUTTON)) << "gone as its countdown ends";
    Quit();
    Play("until Home\nclock 3700\nwait 2");
    EXPECT_FALSE(IsShown(BUTTON)) << "and after a restart";
}

TEST_F(SpecialModeTest, WithASpecialOfferRunningTheButtonWaitsUnlessTheColumnOfSideOffersIsOn) {
    // Laid over the constructor's false, so the special offer takes its own slot after the first
    // match.
    Configure(R"({"SpecialOfferV2Config": {"IsActive": true}})");
    ASSERT_EQ(PressPlayAt(6), "RVforSpecialMode");
    Play("wait 2.5\ntap decline");
    ASSERT_EQ(MatchMode(), "Timer");
    BackHome();
    EXPECT_TRUE(IsShown("specialOfferV2Slot/button"));
    EXPECT_FALSE(IsShown(BUTTON));
    Quit();

    // Set between Quit and the next Play, so the coming boot starts with it. The special offer
    // stays on, which leaves the column as the one difference from the check above.
    Configure(R"({"RVForSpecialMapV2Config": {"isEnabled": true}})");
    Play("until Home\nwait 2");
    EXPECT_TRUE(IsShown("specialOfferV2Slot/button"));
    ASSERT_TRUE(IsShown(BUTTON));
    EXPECT_TRUE(IsShown(fmt::format("offerStack/content/specialModeSlot/{}", BUTTON))) << "in the column";
}

TEST_F(SpecialModeTest, AStartThatTheOfflineGateRefusesPutsTheModeBackAndLeavesTheHomeInFront) {
    ASSERT_EQ(PressPlayAt(6), "RVforSpecialMode");
    Play("network off\ntap watch\nwait 1");
    EXPECT_EQ(State(), "Home");
    EXPECT_FALSE(IsShown(POPUP));
    EXPECT_TRUE(IsShown("FlightModeController/offline/blocker/popup/card"));
    Play("tap close\nwait 1");
    ASSERT_TRUE(IsShown(BUTTON)) << "the window runs";
    // Still offline: the side button must meet the same gate as the popup's video, so that both
    // ways into the mode have been refused before the network returns.
    Play(fmt::format("tap {}\nwait 1\ntap close\nwait 1", BUTTON));
    EXPECT_EQ(State(), "Home");
    // The window still runs, so Play goes straight to a match at 6 games and opens no second
    // popup. A mode left behind by either refused start would show in that match.
    Play("network on\ntap play");
    EXPECT_EQ(MatchMode(), "Timer") << "neither video bought an ordinary match";
}

TEST_F(SpecialModeTest, AFailedVideoPaysNothingAndLeavesTheWayOnFree) {
    // A channel that plays real videos, which can fail or come back late.
    options.channel = "store";
    ASSERT_EQ(PressPlayAt(6), "RVforSpecialMode");
    Play("ads fail\ntap watch\nwait 0.5\ntap full_screen_ad/content/close\nwait 1");
    // The event marks a video that was asked for, not one that was watched, so a failed one counts
    // too.
    EXPECT_EQ(TakeEvents("video", "level_win_mfzs").size(), 1u);
    EXPECT_EQ(State(), "RVforSpecialMode");
    EXPECT_TRUE(IsShown(fmt::format("{}/watch", POPUP))) << "the offer stands";
    Play("wait 2\ntap decline");
    EXPECT_EQ(MatchMode(), "Timer") << "nothing was paid for";
}

TEST_F(SpecialModeTest, AVideoThatComesBackLateIsAskedOnceAndPlaysTheModeOnce) {
    options.channel = "store";
    ASSERT_EQ(PressPlayAt(6), "RVforSpecialMode");
    Play("ads reward\nads slow 2");
    // Both taps fall before the delayed reward. One video event, and a count of 7 from the 6 set
    // at the start, show that the second tap neither asked again nor began another match.
    DoubleTap("watch");
    EXPECT_EQ(MatchMode(), "BattleRoyale");
    EXPECT_EQ(TakeEvents("video").size(), 1u);
    EXPECT_EQ(Play("state")["games"], 7) << "one match";
}

} // namespace
} // namespace game
