/*
 * Plays the two special-map offers from the press of Play to the match they lead to, with the
 * saved preferences carrying the rotation and the running offer across restarts. A test usually
 * sets the configuration, presses Play at a chosen game count, answers the popup, and then
 * compares the state, the loaded map, the reported videos and the saved keys. The first version
 * offers its world on the spot and starts an ordinary match when declined; the second runs a timed
 * offer that stays on a home button. Events are used up as they are read, so each check sees only
 * what came since the last one.
 */
#include "play/PlayTest.h"

#include "foundation/modes/MapManager.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "host/sdk/Toruvan.h"
#include "liveops/common/FastLoadingScreenController.h"

#include <fmt/format.h>

namespace game {
namespace {

// Card paths are prefixes: the tests append parts such as /watch, /stage/name or /countdown/timer.
constexpr std::string_view V1_CARD = "specialMapOffer/popup/popup/card";
constexpr std::string_view V2_CARD = "specialMapOfferV2/popup/popup/card";
constexpr std::string_view V2_BUTTON = "specialMapSlot/specialMapButton";
constexpr std::string_view V1_INDEX_KEY = "Kavrin.Optimization.RvForSpecialMap.LastMapIndex";
// Holds a string once an offer has started, and the string "0" after it has been cleared. Being a
// string therefore shows that an offer was started, not that it still runs.
constexpr std::string_view V2_START_KEY = "Kavrin_RvForSpecialMapV2_LastOfferStartTime";
constexpr std::string_view V2_INDEX_KEY = "Kavrin_RvForSpecialMapV2_LastMapIndex";
constexpr std::string_view V2_ON = R"({"RVForSpecialMapV2Config": {"isEnabled": true}})";

/// The special-map offers on Play, with short matches.
class MapOffersTest : public PlayTest {
protected:
    MapOffersTest() {
        // The special-mode offer asks first on some of the same games (6, 11, 16, 21, 26...).
        Configure(
            R"({"GameDurationConfig": {"GameDurationInSeconds": 3}, "RvForSpecialModeConfig": {"IsEnabled": false}})");
        // The belly would fly the camera in at the homes between these matches.
        Configure(R"({"GeneralConfig": {"IsBellyEnabled": false}})");
    }

    /// From a home that has settled, past its guard.
    void PressPlay(int games) { Play(fmt::format("games {}\nhome\nwait 2.1\ntap play\nwait 1", games)); }
    std::string State() { return Play("state")["state"]; }
    /// Lets the match that has been asked for load, and gives its map.
    std::string MatchMap() {
        // The state is read only after Gameplay is reached, as the map is settled by then. A
        // missing map gives an empty string, which fails the caller's comparison instead of
        // throwing.
        const Json state = Play("until Gameplay\nstate");
        return state.value("map", "");
    }
    std::optional<std::string> Offered(std::string_view card) {
        return TextOf(fmt::format("{}/stage/name", card));
    }
    // Gives each video as its name and result, such as "level_win_mfzs reward". The events are
    // taken, so a second call lists only later videos; the "paid for already" checks depend on
    // that.
    std::vector<std::string> Videos() {
        std::vector<std::string> videos;
        for (const Json& video : TakeEvents("video")) {
            // Only the offers' own, not those of the match's breaks.
            if (!video["name"].get<std::string>().starts_with("level_win_mfzs")) {
                continue;
            }
            videos.push_back(
                fmt::format("{} {}", video["name"].get<std::string>(), video["result"].get<std::string>()));
        }
        return videos;
    }
    // Empty when the button shows no countdown. A check for truth asks whether there is a time at
    // all, so zero seconds would still count as one.
    std::optional<int> ButtonSeconds() { return SecondsOn(fmt::format("{}/face/timer", V2_BUTTON)); }
    void BuyEveryWorld() {
        for (const char* id :
             {"City", "Pirates", "Scifi", "Western", "Office", "Mall", "Mars", "Farm", "Winter"}) {
            Play(fmt::format("set Kavrin.Opt.MapIsPurchased.{} 1", id));
        }
    }
};

TEST_F(MapOffersTest, TheFirstVersionOffersItsWorldsInTurnOnItsGamesAcrossRestarts) {
    // Games around the first offer, which comes at 8; none of them is on its six-game step.
    for (const int games : {7, 9, 13}) {
        PressPlay(games);
        EXPECT_NE(State(), "RVforSpecialMap") << "game " << games;
        Play("home");
    }
    // Offers come every six games from the eighth, and the fourth wraps round to Mars. The second
    // column is the id used in analytics, the third the name on the card; they differ for Winter.
    const std::tuple<int, const char*, const char*> offers[] = {
        {8, "Mars", "Mars"}, {14, "Winter", "Winter Town"}, {20, "Office", "Office"}, {26, "Mars", "Mars"}};
    for (const auto& [games, map, name] : offers) {
        PressPlay(games);
        EXPECT_EQ(State(), "RVforSpecialMap") << "game " << games;
        EXPECT_EQ(Offered(V1_CARD), name) << "game " << games;
        EXPECT_EQ(TakeEvents("analytics", fmt::format("show:rv_special_map_{}", map)).size(), 1u);
        // Ends the run with the popup still open, so the next world can only follow from what was
        // saved when the offer was shown.
        Quit();
    }
    // Four offers over three slots go 0, 1, 2, 0.
    EXPECT_EQ(Pref(std::string(V1_INDEX_KEY)), 0);
}

TEST_F(MapOffersTest, TheFirstVersionsVideoPlaysItsWorldUnboughtAndNoThanksPlaysTheOrdinaryOne) {
    PressPlay(8);
    Play("wait 2\ntap watch");
    EXPECT_EQ(MatchMap(), "Mars");
    EXPECT_EQ(Videos(), std::vector<std::string>{"level_win_mfzs reward"});
    EXPECT_EQ(TakeEvents("analytics", "click:rv_special_map_Mars").size(), 1u);
    EXPECT_FALSE(Pref("Kavrin.Opt.MapIsPurchased.Mars").is_number()) << "played, not bought";

    // The rotation, from a save, reaches the last of the four worlds, which is left out by default.
    Configure(
        R"({"RVForSpecialMapConfig": {"MarsIndex": 0, "WinterIndex": -1, "OfficeIndex": 7, "FarmIndex": 1}})");
    Quit();
    // Slot 0, Mars, was offered at game 8, so game 14 takes slot 1, Farm. With only two slots
    // filled, game 20 wraps back to Mars.
    PressPlay(14);
    EXPECT_EQ(Offered(V1_CARD), "Farm") << "Mars, Farm: the index out of the slots is ignored";
    Play("wait 2\ntap watch");
    EXPECT_EQ(MatchMap(), "Farm");
    EXPECT_EQ(Videos(), std::vector<std::string>{"level_win_mfzs reward"});

    PressPlay(20);
    EXPECT_EQ(Offered(V1_CARD), "Mars");
    Play("wait 2.5\ntap decline");
    EXPECT_EQ(MatchMap(), "City");
    EXPECT_TRUE(Videos().empty());
}

TEST_F(MapOffersTest, TheFirstVersionsFailedVideoPaysNothingAndLeavesNoThanks) {
    // Set before the first Play, because that call starts the game with these options.
    options.channel = "store";
    Play("ads fail");
    PressPlay(8);
    Play("wait 2\ntap watch\nwait 5");
    EXPECT_EQ(Videos(), std::vector<std::string>{"level_win_mfzs fail"});
    EXPECT_EQ(State(), "RVforSpecialMap") << "the popup stays";
    EXPECT_TRUE(IsShown(fmt::format("{}/watch", V1_CARD)));
    Play("tap decline");
    EXPECT_EQ(MatchMap(), "City");
}

TEST_F(MapOffersTest, TheFirstVersionOfflineKeepsItsWorldPaidForAndNoThanksLeavesItAtHome) {
    // 50 is 8 + 7 × 6, so the offer is due here as well.
    Play("games 50\nuntil Home\nnetwork off\nwait 2.1\ntap play");
    WaitFor(fmt::format("{}/watch", V1_CARD));
    Play("tap watch\nwait 2.5\ntap FlightModeController/offline/blocker/popup/card/close\nwait 0.5");
    EXPECT_EQ(Videos(), std::vector<std::string>{"level_win_mfzs reward"});
    EXPECT_EQ(State(), "RVforSpecialMap");
    // The second watch must skip the video but still meet the offline refusal, which has to be
    // closed again.
    Play("tap watch\nwait 2.5\ntap FlightModeController/offline/blocker/popup/card/close\nwait 0.5");
    EXPECT_TRUE(Videos().empty()) << "paid for already";
    // Declining asks for the ordinary match, which is refused offline too. This time the popup
    // closes as well and the player is left at home.
    Play("tap decline\nwait 0.5\ntap FlightModeController/offline/blocker/popup/card/close\nwait 0.5");
    EXPECT_EQ(State(), "Home") << "the home that refused the match is the player's again";
    // A popup that closed without giving up its hold on the home would keep this request from
    // showing.
    Toruvan::ShowCrossPromo();
    Play("wait 1.1");
    EXPECT_TRUE(Toruvan::IsCrossPromoRequested()) << "the closed popup hides the promotion square no more";
}

TEST_F(MapOffersTest, TheFirstVersionTakesATicketInPlaceOfTheVideo) {
    Configure(R"({"TicketsConfig": {"UsageEnabled": true}})");
    // Two tickets, so that a double tap which paid twice would leave 0 instead of 1.
    Play(fmt::format("set {} 2", CurrencyV2Controller::TICKETS_KEY));
    PressPlay(8);
    DoubleTap(fmt::format("{}/watch", V1_CARD));
    EXPECT_EQ(MatchMap(), "Mars");
    EXPECT_EQ(Videos(), std::vector<std::string>{"level_win_mfzs ticket"}) << "one ticket, for a double tap";
    EXPECT_EQ(Pref(std::string(CurrencyV2Controller::TICKETS_KEY)), 1);
}

TEST_F(MapOffersTest, TheEmptyRotationNeverOffersAndTheDriverStillReachesItsMatch) {
    // With each of the three default worlds at -1 no slot is left, so no popup opens and the index
    // is not even written.
    Configure(R"({"RVForSpecialMapConfig": {"MarsIndex": -1, "WinterIndex": -1, "OfficeIndex": -1}})");
    PressPlay(8);
    EXPECT_NE(State(), "RVforSpecialMap");
    EXPECT_FALSE(Pref(std::string(V1_INDEX_KEY)).is_number());

    Configure(R"({"RVForSpecialMapConfig": {"MarsIndex": 0}})");
    Quit();
    // Game 14 is one of the offer's. The script's match command gets past the popup by itself, and
    // the saved index 0 is the proof that it had opened.
    Play("games 14\nmatch Timer Mall");
    EXPECT_EQ(Play("state")["map"], "Mall") << "past the popup by its no thanks";
    EXPECT_EQ(Pref(std::string(V1_INDEX_KEY)), 0) << "it was offered";
}

TEST_F(MapOffersTest, TheSecondVersionOffersALockedWorldPlaysItAfterTheVideoAndKeepsRunning) {
    Configure(V2_ON);
    PressPlay(6);
    EXPECT_NE(State(), "RVforSpecialMapV2");
    Play("home");

    PressPlay(7);
    ASSERT_EQ(State(), "RVforSpecialMapV2");
    EXPECT_EQ(Offered(V2_CARD), "Pirate Island") << "City is free";
    EXPECT_EQ(TakeEvents("analytics", "show:level_win_mfzs_Pirates").size(), 1u);
    // The offer lasts about eight minutes by default; more than 470 seconds must be left just
    // after it opens.
    const std::optional<int> left = SecondsOn(fmt::format("{}/countdown/timer", V2_CARD));
    ASSERT_TRUE(left);
    EXPECT_GT(*left, 7 * 60 + 50);

    Play("wait 3\ntap decline\nwait 1");
    EXPECT_EQ(State(), "Home") << "no thanks only closes it";
    ASSERT_TRUE(ButtonSeconds());
    EXPECT_EQ(TextOf(fmt::format("{}/face/name", V2_BUTTON)), "Pirate Island");

    Play(fmt::format("tap {}\nwait 1", V2_BUTTON));
    EXPECT_EQ(State(), "RVforSpecialMapV2") << "the button opens it again";
    // The popup and its button take turns: the button is hidden while the popup is open.
    EXPECT_FALSE(IsShown(V2_BUTTON));
    Play("tap watch");
    EXPECT_TRUE(FastLoadingScreenController::Instance()->IsCovering());
    EXPECT_EQ(MatchMap(), "Pirates");
    EXPECT_EQ(Videos(), std::vector<std::string>{"level_win_mfzs_Pirates reward"});

    Play("finish\nhome\nwait 1.5");
    EXPECT_TRUE(ButtonSeconds()) << "back home while it runs";
    EXPECT_TRUE(Pref(std::string(V2_START_KEY)).is_string());
    // Game 8 would be the first version's turn. The second version's running offer holds it back,
    // and Play goes straight to the ordinary match without opening the popup again.
    PressPlay(8);
    EXPECT_NE(State(), "RVforSpecialMap") << "the first version stays away";
    EXPECT_EQ(MatchMap(), "City") << "a running offer lets the ordinary match start";
}

TEST_F(MapOffersTest, TheSecondVersionsOfferEndsOnTheWallClockAndTheNextOneMovesOn) {
    Configure(V2_ON);
    PressPlay(7);
    Play("wait 3\ntap decline\nwait 1");
    // Skipping 180 of about 480 seconds leaves a little under 300, less the time the match took,
    // hence the window of four to five minutes.
    Play("clock 180\nmatch Timer City\nfinish\nhome\nwait 1.5");
    const std::optional<int> left = ButtonSeconds();
    ASSERT_TRUE(left) << "the lifetime is not over";
    EXPECT_LT(*left, 5 * 60);
    EXPECT_GT(*left, 4 * 60);

    // Another 300 seconds take the total to 480 plus play time, past the end of the offer.
    Play("clock 300\nmatch Timer City\nfinish\nhome\nwait 1.5");
    EXPECT_FALSE(IsShown(V2_BUTTON)) << "its time ran out while away";

    // The world after Pirates, Scifi, has been bought meanwhile.
    Play("set Kavrin.Opt.MapIsPurchased.Scifi 1");
    // Thirteen is the second version's next game, six after 7. Pirates was offered last and Scifi
    // is now owned, so the search moves on to Western, saved as index 3.
    PressPlay(13);
    ASSERT_EQ(State(), "RVforSpecialMapV2");
    EXPECT_EQ(Offered(V2_CARD), "Wild West");
    EXPECT_EQ(Pref(std::string(V2_INDEX_KEY)), 3);
}

TEST_F(MapOffersTest, TheSecondVersionsButtonGoesWithItsCountdown) {
    Configure(R"({"RVForSpecialMapV2Config": {"isEnabled": true, "durationMinutes": 1}})");
    PressPlay(7);
    Play("wait 3\ntap decline\nwait 1");
    ASSERT_TRUE(ButtonSeconds());
    // About 5 seconds have gone since the popup opened. After 40 more the minute is not over, at
    // about 45; after the next 20 it is, at about 65.
    Play("wait 40");
    EXPECT_TRUE(ButtonSeconds());
    Play("wait 20");
    EXPECT_FALSE(IsShown(V2_BUTTON));
    EXPECT_EQ(Pref(std::string(V2_START_KEY)), "0") << "cleared";
}

TEST_F(MapOffersTest, TheSecondVersionsFailedVideoPaysNothingAndResumesItsCountdown) {
    options.channel = "store";
    Configure(V2_ON);
    Play("ads fail");
    PressPlay(7);
    const std::string timer = fmt::format("{}/countdown/timer", V2_CARD);
    // The five seconds let the failed video come back before the countdown is read.
    Play("wait 1\ntap watch\nwait 5");
    EXPECT_EQ(Videos(), std::vector<std::string>{"level_win_mfzs_Pirates fail"});
    EXPECT_EQ(State(), "RVforSpecialMapV2");
    const std::optional<int> before = SecondsOn(timer);
    Play("wait 2");
    // An exact difference, so a countdown still paused by the video would fail here.
    EXPECT_EQ(SecondsOn(timer), *before - 2) << "running again";
    Play("ads reward");
    DoubleTap(fmt::format("{}/watch", V2_CARD));
    EXPECT_EQ(MatchMap(), "Pirates");
    EXPECT_EQ(Videos(), std::vector<std::string>{"level_win_mfzs_Pirates reward"})
        << "one video for a double tap";
}

/// Pressed as the home comes up, Play opens the panel, but the home takes no match for its first moments.
class RefusedStartTest : public MapOffersTest {
protected:
    // Presses Play without the 2.1 seconds that PressPlay waits, so the video is paid but the
    // match is refused. The world chosen for that match must then be undone: cover down, City
    // current again, popup still open. The video is taken here, so callers can check that no
    // second one follows.
    void WatchTooSoon() {
        Configure(V2_ON);
        Play("games 7\nuntil Home\ntap play");
        WaitFor(fmt::format("{}/watch", V2_CARD));
        Play("tap watch");
        EXPECT_TRUE(FastLoadingScreenController::Instance()->IsCovering());
        Play("wait 0.3");
        EXPECT_FALSE(FastLoadingScreenController::Instance()->IsCovering()) << "the cover comes down";
        EXPECT_EQ(MapManager::Instance->CurrentMap().id, "City") << "and the map comes back";
        EXPECT_EQ(State(), "RVforSpecialMapV2");
        EXPECT_EQ(Videos(), std::vector<std::string>{"level_win_mfzs_Pirates reward"});
    }
};

TEST_F(RefusedStartTest, PutsTheMapBack) {
    WatchTooSoon();
    // No thanks closes the popup, and the second press of Play starts a match with no offer in the
    // way. It would land in Pirates if the refused start had left its map behind.
    Play("wait 2.5\ntap decline\nwait 1\ntap play");
    EXPECT_EQ(MatchMap(), "City");
}

TEST_F(RefusedStartTest, LeavesTheWorldPaidFor) {
    WatchTooSoon();
    // By now the home accepts a match, so the same button starts the world already paid for.
    Play("wait 2\ntap watch");
    EXPECT_EQ(MatchMap(), "Pirates");
    EXPECT_TRUE(Videos().empty()) << "paid for once";
}

TEST_F(RefusedStartTest, OfflineTooAndTheWorldPlaysOnceOnline) {
    Configure(V2_ON);
    // Past the games that may be played offline; also a game of the offer's.
    Play("games 49\nuntil Home\nnetwork off\nwait 2.1\ntap play");
    WaitFor(fmt::format("{}/watch", V2_CARD));
    Play("tap watch\nwait 0.3");
    EXPECT_FALSE(FastLoadingScreenController::Instance()->IsCovering());
    EXPECT_EQ(MapManager::Instance->CurrentMap().id, "City");
    EXPECT_EQ(Videos(), std::vector<std::string>{"level_win_mfzs_Pirates reward"});
    // The network returns before the notice is closed, so the next watch can start the match.
    Play("network on\ntap FlightModeController/offline/blocker/popup/card/close\nwait 1");
    WaitFor(fmt::format("{}/watch", V2_CARD));
    Play("tap watch");
    EXPECT_EQ(MatchMap(), "Pirates");
    EXPECT_TRUE(Videos().empty());
}

TEST_F(MapOffersTest, ARunningOfferWithEveryWorldBoughtIsOver) {
    Configure(V2_ON);
    PressPlay(7);
    Play("wait 3\ntap decline\nwait 1");
    BuyEveryWorld();
    // The offer's time has not run out, but no world is left to sell: Play must clear the offer
    // and start the ordinary match at once.
    Play("tap play");
    EXPECT_EQ(MatchMap(), "City");
    EXPECT_EQ(Pref(std::string(V2_START_KEY)), "0");
    Play("finish\nhome\nwait 1.5");
    EXPECT_FALSE(IsShown(V2_BUTTON));
}

TEST_F(MapOffersTest, TheDriverReachesItsMatchPastTheSecondVersion) {
    Configure(V2_ON);
    Play("games 7\nmatch SpeedRun Mall");
    EXPECT_EQ(Play("state")["map"], "Mall");
    // The key is unset in a fresh profile, so a string here means the popup was passed and not
    // skipped.
    EXPECT_TRUE(Pref(std::string(V2_START_KEY)).is_string()) << "it was offered";
}

} // namespace
} // namespace game
