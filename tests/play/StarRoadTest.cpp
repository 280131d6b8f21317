/*
 * Plays the star road on prepared profiles and checks that its steps are paid once, in order,
 * whether the road runs to its end, is closed early or is cut off by a restart. Start notes the
 * balances of a fresh profile, quits, and comes back with the crowns already won and the road
 * open. The tests then compare the wallet with those first balances and the saved last step with
 * the number expected, and use the home's button for the count of crowns.
 */
#include "foundation/wallet/CurrencyV2Controller.h"
#include "play/PlayTest.h"
#include "progression/characters/CharactersController.h"
#include "progression/star_road/CrownsController.h"

using namespace game;

namespace {

constexpr std::string_view BUTTON_CROWNS = "starRoadButton/starRoad/face/progress/crowns";

class StarRoad : public PlayTest {
protected:
    struct Purse {
        // These initializers read the wallet when a Purse is made, so declaring one takes a
        // snapshot.
        int coins = CurrencyV2Controller::Coins();
        int gems = CurrencyV2Controller::Gems();
    };

    /// What a fresh profile holds, and then a profile on which the road is live and that many crowns are won,
    /// none of them shown yet. The road opens by itself.
    Purse Start(int crowns) {
        Play("until Home");
        // The snapshot has to come before Quit, while the fresh profile's game is still running.
        const Purse fresh;
        Quit();
        // The crowns are set before the game is let run on to the road, so the road finds them
        // unpaid when it opens.
        Play(fmt::format("games 3\nset {} {}\nuntil StarRoad 5", CrownsController::CROWN_KEY, crowns));
        return fresh;
    }
    std::string State() { return Play("state")["state"]; }
    int LastStep() { return Pref("Kavrin.Opti.StarRoad.LastStep").get<int>(); }
    static int Coins() { return CurrencyV2Controller::Coins(); }
    static int Gems() { return CurrencyV2Controller::Gems(); }
};

TEST_F(StarRoad, FromTheSecondMatchTheHomeButtonCountsUpTheCrownsWon) {
    // One finished match is not enough for the button; it appears after the second.
    Play("match Timer City\nfinish\nhome");
    EXPECT_FALSE(IsShown("starRoadButton"));
    Play("match Timer City\nfinish\nhome\nwait 1");
    const int crowns = Pref(std::string(CrownsController::CROWN_KEY)).get<int>();
    ASSERT_GT(crowns, 0);
    EXPECT_EQ(TextOf(BUTTON_CROWNS), fmt::format("<sprite name=Crown>{}", crowns));
    // The count last shown is saved too, and must have caught up with the crowns won.
    EXPECT_EQ(Pref("Kavrin.Opti.StarRoad.LastCrown"), crowns);
}

TEST_F(StarRoad, StepsPassedTogetherEachPayOnceInOrderAndTheRoadClosesByClose) {
    // Past a rank, 100 coins, a rank, and 4 gems whose row is the one that fills.
    const Purse fresh = Start(600);
    // As the road opens, the steps passed before the filling one are already paid: the coins are
    // in, the gems are not.
    EXPECT_EQ(LastStep(), 3);
    EXPECT_EQ(Coins(), fresh.coins + 100);
    EXPECT_EQ(Gems(), fresh.gems);
    Play("wait 3");
    EXPECT_EQ(LastStep(), 4);
    EXPECT_EQ(Gems(), fresh.gems + 4);
    EXPECT_EQ(TextOf("newRank/overlay/texts/name"), "Bronze III");

    // The new rank's overlay lies over the road, so it is dismissed before the road's own close is
    // tapped.
    Play("tap continue\nwait 0.5\ntap close\nwait 1");
    EXPECT_EQ(State(), "Home");
    EXPECT_EQ(TextOf(BUTTON_CROWNS), "<sprite name=Crown>600");

    // Opened from its button the road pays nothing; a passed row's video bonus pays once.
    Play("tap starRoad\nwait 1.5");
    EXPECT_EQ(State(), "StarRoad");
    EXPECT_FALSE(IsShown("newRank/overlay"));
    EXPECT_EQ(Gems(), fresh.gems + 4);
    Play("tap step3/card/bonus\nwait 0.5");
    // The bonus adds 100 to the 100 that the road itself paid.
    EXPECT_EQ(Coins(), fresh.coins + 200);
    // The second tap must bring neither coins nor a second video.
    Try("tap step3/card/bonus");
    EXPECT_EQ(Coins(), fresh.coins + 200);
    EXPECT_EQ(TakeEvents("video", "out_mfzs").size(), 1u);
    Play("tap close\nwait 1");
    EXPECT_EQ(State(), "Home");
    EXPECT_EQ(LastStep(), 4);
}

TEST_F(StarRoad, ClosedInTheMiddleOfAPaymentItLosesNothingAndPaysNothingTwice) {
    const Purse fresh = Start(250); // the row of 100 coins fills
    // The close comes while the row is still filling. Its 100 coins must be there at once, and the
    // two seconds that follow show that the interrupted filling does not pay them again.
    Play("wait 0.35\ntap close");
    EXPECT_EQ(Coins(), fresh.coins + 100);
    EXPECT_EQ(LastStep(), 2);
    Play("wait 2");
    EXPECT_EQ(Coins(), fresh.coins + 100);
    EXPECT_EQ(State(), "Home");
    EXPECT_FALSE(IsShown("newRank/overlay"));
}

TEST_F(StarRoad, AfterARestartInTheMiddleOfTheRoadItPaysTheRestOnce) {
    const Purse fresh = Start(600);
    Play("wait 0.2");
    Quit();
    // The road opens again by itself because steps are still unpaid. The sums below cover both
    // runs, so a step paid before the restart and again after it would show.
    Play("until StarRoad 5\nwait 2");
    EXPECT_EQ(Coins(), fresh.coins + 100);
    EXPECT_EQ(Gems(), fresh.gems + 4);
    EXPECT_EQ(LastStep(), 4);
    Quit();
    // With each passed step paid, a third start stays at the home.
    Play("until Home\nwait 1");
    EXPECT_EQ(State(), "Home");
}

TEST_F(StarRoad, ARoadCharacterCanBeUnlockedEarlyForAVideo) {
    Play(fmt::format(
        "games 3\nset {} 1000\nset Kavrin.Opti.StarRoad.LastStep 6\nset Kavrin.Opti.StarRoad.LastCrown 1000\n"
        "until Home\ntap starRoad\nwait 1\ntap step6/card/unlock\nwait 0.5",
        CrownsController::CROWN_KEY));
    EXPECT_TRUE(CharactersController::IsCharacterUnlocked("sandworm"));
    EXPECT_EQ(Pref("CHARACTER_PURCHASED_sandworm"), 1);
    EXPECT_EQ(TakeEvents("video", "skin_mfzs").size(), 1u);
    EXPECT_FALSE(IsShown("step6/card/unlock"));
}

TEST_F(StarRoad, ARoadOfOneStepIsPaidAndThenShownComplete) {
    // stepsJson is a JSON text inside the configuration's JSON, hence the escaped quotes. It
    // replaces the road by one step at 60 crowns for 5 coins, which 100 crowns pass.
    Configure(R"({"StarRoadConfig": {"stepsJson":
        "{\"value\": [{\"index\": 0, \"crownsRequired\": 60, \"currencyPrize\": {\"quantity\": 5}}]}"}})");
    const Purse fresh = Start(100);
    Play("wait 2\ntap close\nwait 1");
    EXPECT_EQ(Coins(), fresh.coins + 5);
    EXPECT_EQ(TextOf(BUTTON_CROWNS), "<sprite name=Crown>100");
    EXPECT_TRUE(IsShown("starRoadButton/starRoad/face/progress/bar/max"));
    // A finished road must still open and close like any other.
    Play("tap starRoad\nwait 1\ntap close\nwait 1");
    EXPECT_EQ(State(), "Home");
}

} // namespace
