/*
 * Follows the timed special offers from the match that triggers them to their popup, home button
 * and expiry. PlayMatch brings the game back to a settled home and names the state on top, which
 * tells whether an offer opened by itself. Later steps close and reopen the popup, move the clock
 * or restart the game, and compare the countdowns and saved counter. Quit keeps the saved profile,
 * so the next Play continues as a new session.
 */
#include "play/PlayTest.h"

#include "engine/core/DateTime.h"
#include "engine/ui/Canvas.h"
#include "progression/offers/SpecialOfferV3Controller.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr std::string_view V2_BUTTON = "specialOfferV2Slot/button";
constexpr std::string_view V3_BUTTON = "specialOfferV3Slot/button";
constexpr std::string_view V2_TIMER = "specialOfferV2/popup/card/countdown/timer";

/// The timed special offers on the second home, with short matches.
class OffersTest : public PlayTest {
protected:
    OffersTest() { Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 3}})"); }

    /// Plays a match from the home and taps the free way past its end screens; gives the state that the
    /// home settles in, with whatever opened over it by itself still open.
    std::string PlayMatch() {
        // The 2.1 seconds get past the home's first moments, when it takes no match.
        Play("until Home\nwait 2.1\nmatch Timer City\nfinish");
        // Forty steps of half a second give the end screens at most about 20 seconds.
        for (int step = 0; step < 40; ++step) {
            const std::string state = Play("wait 0.5\nstate")["state"];
            // The first state after the end screens may be too early, as an offer opens a moment
            // later. One more second passes before the state that counts is read.
            if (state != "EndGame") {
                return Play("wait 1\nstate")["state"];
            }
            // Try reports a missing button instead of failing the test. Continue is preferred, and
            // decline is tapped only on a screen that offers no continue.
            if (!Try("tap continue")["ok"].get<bool>()) {
                Try("tap decline");
            }
        }
        // ADD_FAILURE does not leave the function, so an empty state is returned, which matches no
        // expected one.
        ADD_FAILURE() << "the end screens never let go";
        return {};
    }

    std::string State() { return Play("state")["state"]; }
    std::vector<Json> ShowEvents(std::string_view offer) {
        std::vector<Json> shows = TakeEvents("analytics", "show");
        // Reading takes every show event, those of other offers included, so a later call cannot
        // find them again.
        std::erase_if(shows, [offer](const Json& show) { return show["properties"]["name"] != offer; });
        return shows;
    }
};

TEST_F(OffersTest, TheSecondVersionOpensAfterTheFirstGameCountsDownReopensAndExpires) {
    Play("until Home\nwait 2");
    EXPECT_FALSE(IsShown(V2_BUTTON)) << "nothing before a game has been played";
    EXPECT_FALSE(Pref("Kavrin.Optimization.SpecialOfferV2.Counter").is_number());

    // Everything below needs the popup, so the test stops if it did not open.
    ASSERT_EQ(PlayMatch(), "SpecialOfferV2");
    EXPECT_EQ(TextOf("specialOfferV2/popup/card/stage/character/name"), "Blaze");
    EXPECT_FALSE(IsShown("character/outline")) << "skin 32 has a rim of its own";
    EXPECT_EQ(TextOf("specialOfferV2/popup/card/stage/map/name"), "Mars");
    EXPECT_EQ(TextOf("specialOfferV2/popup/card/rewards/xp/value"), "+100 XP");
    EXPECT_FALSE(IsShown("specialOfferV2/popup/card/rewards/coins")) << "the third version's";
    const std::vector<Json> shows = ShowEvents("special_offer_v2");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0]["properties"]["has_map"], true);
    EXPECT_EQ(shows[0]["properties"]["xp"], 100);
    EXPECT_EQ(Pref("Kavrin.Optimization.SpecialOfferV2.Counter"), 1);

    const std::optional<int> shown = SecondsOn(V2_TIMER);
    ASSERT_TRUE(shown);
    EXPECT_GT(*shown, 4 * 60);
    Play("wait 2");
    // An exact two seconds, which catches a timer that stands still as well as one that runs at
    // the wrong speed.
    EXPECT_EQ(SecondsOn(V2_TIMER), *shown - 2) << "counts down on its popup";

    Play("tap close\nwait 1");
    EXPECT_EQ(State(), "Home");
    EXPECT_FALSE(IsShown("specialOfferV2/popup/card"));
    const std::optional<int> onButton = SecondsOn(fmt::format("{}/face/caption", V2_BUTTON));
    ASSERT_TRUE(onButton);
    Play("wait 3");
    EXPECT_EQ(SecondsOn(fmt::format("{}/face/caption", V2_BUTTON)), *onButton - 3) << "and on its button";

    Play(fmt::format("tap {}\nwait 1", V2_BUTTON));
    EXPECT_EQ(State(), "SpecialOfferV2") << "the button opens it again";
    // Less than 300 seconds are left by now, so the jump ends the offer while the home is open,
    // and the button must go without a restart.
    Play("tap close\nwait 1\nclock 300\nwait 1.5");
    EXPECT_FALSE(IsShown(V2_BUTTON)) << "gone at its expiration";
    EXPECT_EQ(State(), "Home");
    // Reopening from the button did not count as another start.
    EXPECT_EQ(Pref("Kavrin.Optimization.SpecialOfferV2.Counter"), 1);
}

TEST_F(OffersTest, ARestartDuringAnOfferBringsBackItsButtonWithTheTimeLeftAndNoPopup) {
    ASSERT_EQ(PlayMatch(), "SpecialOfferV2");
    Play("tap close\nwait 1");
    Quit();
    // Two minutes and a half after the start of the driver's first run.
    options.now = engine::DateTime::Parse("2026-03-01T12:02:30");
    Play("until Home\nwait 2");
    EXPECT_EQ(State(), "Home");
    EXPECT_FALSE(IsShown("specialOfferV2/popup/card"));
    const std::optional<int> left = SecondsOn(fmt::format("{}/face/caption", V2_BUTTON));
    ASSERT_TRUE(left);
    EXPECT_GT(*left, 2 * 60);
    EXPECT_LT(*left, 3 * 60);
}

TEST_F(OffersTest, TheThirdVersionWaitsForTwoGamesAndASecondSessionAndAddsCoinsAndGems) {
    Configure(R"({"SpecialOfferV3Config": {"IsActive": true}})");
    // With the match below this makes two games, but still in the first session, so no offer
    // opens. The match after Quit meets both conditions.
    Play("games 1");
    EXPECT_EQ(PlayMatch(), "Home") << "the first session";
    Quit();
    EXPECT_EQ(PlayMatch(), "SpecialOfferV3");
    EXPECT_EQ(TextOf("specialOfferV3/popup/card/rewards/coins/value"), "1000<sprite=0>");
    EXPECT_EQ(TextOf("specialOfferV3/popup/card/rewards/gems/value"), "100<sprite=1>");
    EXPECT_EQ(TextOf("specialOfferV3/popup/card/rewards/xp/value"), "+100 XP");
    EXPECT_EQ(ShowEvents("special_offer_v3").size(), 1u);
    EXPECT_FALSE(Pref("Kavrin.Optimization.SpecialOfferV2.Counter").is_number()) << "the second stays idle";

    // The popup object outlives its closing, so one reference serves the whole test; the card is
    // looked up afresh at each reading.
    const engine::SceneObject& popup = *SpecialOfferV3Controller::Instance->Object().FindChild("popup");
    const auto cardScale = [&popup] { return popup.FindChild("card")->LocalScale().x; };
    EXPECT_FLOAT_EQ(cardScale(), 1);
    // Its ease first swells it a little, then shrinks it to nothing in 0.35 s.
    Play("tap close\nwait 0.32");
    // Taken 0.32 seconds into a close of 0.35, when the card is almost gone but the animation has
    // not ended.
    EXPECT_LT(cardScale(), 0.5f) << "it shrinks away";
    Play("wait 1");
    ASSERT_TRUE(IsShown(V3_BUTTON));
    Play(fmt::format("tap {}\nwait 1", V3_BUTTON));
    EXPECT_EQ(State(), "SpecialOfferV3");
    EXPECT_FLOAT_EQ(cardScale(), 1) << "the entrance brings back what the close took away";
    // The fade must be undone along with the scale, or the reopened popup would be invisible.
    EXPECT_FLOAT_EQ(popup.Get<engine::ui::CanvasGroup>()->Alpha(), 1);
}

TEST_F(OffersTest, AnOfferWhoseCharacterWasWonMeanwhileLosesItsButton) {
    // Skin 21 shows the outline that the default skin 32 goes without.
    Configure(R"({"SpecialOfferV2Config": {"SkinIds": [21]}})");
    ASSERT_EQ(PlayMatch(), "SpecialOfferV2");
    EXPECT_TRUE(IsShown("character/outline"));
    Play("tap close\nwait 1");
    ASSERT_TRUE(IsShown(V2_BUTTON));
    // The restart comes before the skin is granted, so the offer is taken up from the save with
    // its character already owned.
    Quit();
    Play("set g \"21\"\nuntil Home\nwait 2");
    EXPECT_EQ(State(), "Home");
    EXPECT_FALSE(IsShown(V2_BUTTON));
}

TEST_F(OffersTest, AnUnreadableLastShowCountsAsNeverAndTheOfferStarts) {
    // Written before the first home, so the offer's very first check meets a text that is no date.
    Play(R"(set Kavrin.Optimization.SpecialOfferV2.LastShow "yesterday")");
    EXPECT_EQ(PlayMatch(), "SpecialOfferV2");
    EXPECT_EQ(Pref("Kavrin.Optimization.SpecialOfferV2.Counter"), 1);
}

TEST_F(OffersTest, WithTheColumnOfSideOffersOnTheButtonStandsInItUnderThePlaceOfTheOthers) {
    // Switching the map offer on brings up the column, while a first appearance at game 99 keeps
    // that offer itself out of this test.
    Configure(R"({"RVForSpecialMapV2Config": {"isEnabled": true, "firstTimeAppearance": 99}})");
    ASSERT_EQ(PlayMatch(), "SpecialOfferV2");
    Play("tap close\nwait 1");
    const std::string inColumn = fmt::format("offerStack/content/{}", V2_BUTTON);
    ASSERT_TRUE(IsShown(inColumn));
    const Json widgets = Play("ui")["widgets"];
    for (const Json& widget : widgets) {
        if (widget["path"].get<std::string>().ends_with(inColumn)) {
            // The rectangle is x, y, width and height on a screen 540 wide: x must be at least 431
            // and the right edge at most 540.
            const auto rect = widget["rect"].get<std::array<float, 4>>();
            EXPECT_GE(rect[0], 540 - 96 - 12 - 1) << "at the right edge";
            EXPECT_LE(rect[0] + rect[2], 540);
            EXPECT_GE(rect[1], 80) << "under the top bar";
        }
    }
}

} // namespace
} // namespace game
