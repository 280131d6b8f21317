/*
 * Follows a timed offer through its life. It comes after a match in the player's second session,
 * counts down five minutes on a popup and on a home button, then stays away for a day, or for good
 * once accepted. The tests read this from analytics, where "show" marks an opening of the popup
 * and "click" a grant, and from the start time saved under LAST_SHOW. Shows and Grants remove the
 * events they count, so each gives the number since its own last call.
 */
#include "play/PlayTest.h"

#include "engine/core/DateTime.h"
#include "foundation/modes/MapManager.h"
#include "foundation/persistence/SavedDateTime.h"
#include "progression/special_offer/SpecialOfferController.h"
#include "progression/worlds_shop/WorldPopupController.h"

#include <fmt/format.h>

namespace game {
namespace {

class SpecialOfferTest : public PlayTest {
protected:
    static constexpr const char* BUTTON_TIMER = "specialOffer/face/timer/label";
    static constexpr const char* POPUP_TIMER = "countdown/timer";
    static constexpr const char* LAST_SHOW = "Kavrin.Optimization.SpecialOffer.LastShow";

    SpecialOfferTest() {
        Configure(R"({"SpecialOfferConfig": {"IsActive": true}, "SpecialOfferV2Config": {"IsActive": false},
                      "GameDurationConfig": {"GameDurationInSeconds": 1}})");
    }

    /// The boot that follows is the player's second session.
    void SecondSession(std::string_view before = {}) {
        // A saved count of 1 makes this boot the second session. The extra commands run ahead of
        // "until Home", so a value they save is in place before the home comes up; when empty,
        // they leave just a blank line in the script.
        Play(fmt::format("set KAVRIN_ANALYTICS_SESSION_COUNT 1\ngames 6\n{}\nuntil Home\nwait 1", before));
    }

    /// A match, and the way back to the home, whose free way closes the popup.
    void PlayAGame() { Play("match Timer City\nfinish\nhome\nwait 0.5"); }

    int Shows() { return static_cast<int>(std::ranges::count_if(TakeEvents("analytics", "show"), IsOffer)); }
    int Grants() {
        return static_cast<int>(std::ranges::count_if(TakeEvents("analytics", "click"), IsOffer));
    }
    static bool IsOffer(const Json& event) { return event["properties"]["name"] == "special_offer"; }

    /// Seconds left on a countdown such as "04:58".
    std::optional<int> SecondsLeft(std::string_view timer) {
        // A missing label, or a text that is not five characters long, gives none. "04:58" gives 4
        // * 60 + 58 = 298. Both halves must begin with a number, or std::stoi throws.
        const auto text = TextOf(timer);
        if (!text || text->size() != 5) {
            return std::nullopt;
        }
        return std::stoi(text->substr(0, 2)) * 60 + std::stoi(text->substr(3));
    }

    std::string State() { return Play("state")["state"]; }
};

TEST_F(SpecialOfferTest, ItWaitsForTheSecondSessionAndAGameOfIt) {
    Play("games 6\nuntil Home\nwait 1");
    PlayAGame();
    EXPECT_EQ(Shows(), 0) << "the first session";
    // A key that was never saved reads as null, so this checks that no start was recorded, beyond
    // nothing being shown.
    EXPECT_EQ(Pref(LAST_SHOW), nullptr);

    Quit();
    Play("until Home\nwait 1");
    EXPECT_EQ(Shows(), 0) << "no game yet in this session";
    EXPECT_FALSE(IsShown("specialOffer"));
    PlayAGame();
    EXPECT_EQ(Shows(), 1);
    EXPECT_NE(Pref(LAST_SHOW), nullptr);
}

TEST_F(SpecialOfferTest, ItCountsDownOnPopupAndButtonReopensFromTheButtonAndGoesWhenItExpires) {
    SecondSession();
    PlayAGame();
    ASSERT_EQ(Shows(), 1);
    ASSERT_TRUE(IsShown("specialOffer"));
    const int left = SecondsLeft(BUTTON_TIMER).value();
    // The offer lasts 300 s; the lower bound allows up to 30 s to pass on the way back to the
    // home.
    EXPECT_GT(left, 270);
    EXPECT_LE(left, 300);

    const Json start = Pref(LAST_SHOW);
    Play("tap specialOffer\nwait 0.5");
    EXPECT_EQ(State(), "SpecialOffer");
    EXPECT_EQ(Shows(), 1);
    EXPECT_EQ(Pref(LAST_SHOW), start) << "a reopening is no new start";
    EXPECT_NEAR(SecondsLeft(POPUP_TIMER).value(), left, 2);
    EXPECT_FALSE(Try("tap close")["ok"]) << "the close button waits 3 s";
    Play("wait 2");
    EXPECT_NEAR(SecondsLeft(POPUP_TIMER).value(), left - 2, 2);
    // About 2.5 s have gone since the reopening, so the button has until roughly the fourth second
    // to appear.
    WaitFor("close", 1.5);
    Play("tap close\nwait 0.5");
    EXPECT_EQ(State(), "Home");

    PlayAGame();
    EXPECT_EQ(Shows(), 0) << "coming home during the run only rearms the countdowns";
    EXPECT_TRUE(SecondsLeft(BUTTON_TIMER).has_value());

    // Moves the clock by the offer's whole length while the popup is open; it must close with no
    // tap.
    Play("tap specialOffer\nwait 0.5\nclock 300\nwait 1");
    EXPECT_EQ(State(), "Home") << "an offer that has run out cannot be taken from a popup left open";
    EXPECT_EQ(Shows(), 1);
    EXPECT_FALSE(IsShown("specialOffer"));
    EXPECT_FALSE(SpecialOfferController::IsOfferActive());
    PlayAGame();
    EXPECT_EQ(Shows(), 0) << "it comes once a day";
    // Little more than 300 s have passed since the saved start, so an hour back puts the present
    // before it and the time elapsed is negative.
    Play("clock -3600");
    PlayAGame();
    EXPECT_EQ(Shows(), 0) << "a clock set back before the start only makes it wait longer";
    EXPECT_FALSE(IsShown("specialOffer"));
    // 3600 s undo the step back and the other 86400 make a full day, so more than a day now lies
    // between the start and the present.
    Play("clock 90000");
    PlayAGame();
    EXPECT_EQ(Shows(), 1);
}

TEST_F(SpecialOfferTest, AcceptingGivesMarsOnceAndForGood) {
    SecondSession();
    PlayAGame();
    Play("tap specialOffer\nwait 0.5");
    DoubleTap("claim");
    Play("wait 0.5");
    EXPECT_EQ(State(), "Home");
    EXPECT_EQ(Grants(), 1);
    EXPECT_EQ(Pref("Kavrin.Opt.MapIsPurchased.Mars"), 1);
    EXPECT_EQ(MapManager::Instance->CurrentMap().id, "Mars") << "on the home at once";
    EXPECT_FALSE(IsShown("specialOffer"));

    Quit();
    Play("until Home\nwait 1");
    EXPECT_TRUE(WorldPopupController::IsMapUnlocked("Mars"));
    // A day on, when an offer that was not accepted would come again.
    Play("clock 86400");
    PlayAGame();
    EXPECT_EQ(Shows(), 0);
    EXPECT_FALSE(IsShown("specialOffer"));
}

TEST_F(SpecialOfferTest, AnUnreadableStartReadsAsNeverStarted) {
    SecondSession(fmt::format("set {} \"soon\"", LAST_SHOW));
    PlayAGame();
    EXPECT_EQ(Shows(), 1);
    // The showing must have replaced "soon" with a time that parses and lies within the last
    // minute.
    const engine::DateTime start = SavedDateTime::Parse(Pref(LAST_SHOW).get<std::string>());
    EXPECT_LT((engine::DateTime::Now() - start).TotalSeconds(), 60);
}

TEST_F(SpecialOfferTest, ItStandsAsideUnlessSwitchedOnAndForTheLaterOffers) {
    for (const char* off :
         {R"({"SpecialOfferConfig": {"IsActive": false}})", R"({"SpecialOfferV2Config": {"IsActive": true}})",
          R"({"SpecialOfferV3Config": {"IsActive": true}})"}) {
        Quit();
        // The base settings are laid down again on each turn, because those of the turn before
        // would stay: the later offer switched on in the second turn would still hold this one
        // back in the third and hide what the third setting does.
        Configure(R"({"SpecialOfferConfig": {"IsActive": true}, "SpecialOfferV2Config": {"IsActive": false},
                      "SpecialOfferV3Config": {"IsActive": false}})");
        Configure(off);
        SecondSession();
        PlayAGame();
        EXPECT_EQ(Shows(), 0) << off;
        EXPECT_EQ(Pref(LAST_SHOW), nullptr) << off;
    }
}

} // namespace
} // namespace game
