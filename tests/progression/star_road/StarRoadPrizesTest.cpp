/*
 * Checks how crowns won turn into prizes along a road of steps. Each test wins crowns through Win,
 * and StarRoadPrizes then pays what is due. CrownsController keeps the progress between the calls:
 * its last step index is the next step to pay, and it moves up as steps are paid. The
 * configuration and the catalogue come from LooksTest.
 */
#include "progression/star_road/StarRoadPrizes.h"

#include "engine/storage/Preferences.h"
#include "progression/characters/CharactersController.h"
#include "progression/star_road/CrownsController.h"
#include "support/LooksTest.h"

using namespace game;
using Names = std::vector<std::string>;

namespace {

class StarRoadPrizesTest : public LooksTest {
protected:
    // Runs after the two controllers below are built, as members come before the constructor's
    // body.
    StarRoadPrizesTest() { AnalyticsStorageHelper::SetGameCount(config.starRoadConfig.FirstTimeAppearance); }

    /// As a match's reward would.
    void Win(int crowns) { this->crowns.AddCrowns(crowns, "test"); }

    CharactersController& characters =
        engine::World::Create("Characters").Add<CharactersController>(catalog.characters);
    CrownsController& crowns = engine::World::Create("Crowns").Add<CrownsController>();
};

} // namespace

TEST_F(StarRoadPrizesTest, StepsPassedTogetherPayInOrderOnceEachAndLeaveTheLastToTheScreen) {
    const int coins = CurrencyV2Controller::Coins();
    const int gems = CurrencyV2Controller::Gems();
    Win(600); // past a rank, 100 coins, a rank and 4 gems, into the step of 120 coins
    ASSERT_EQ(crowns.CurrentStepIndex(), 4);
    EXPECT_TRUE(StarRoadPrizes::RankIsDue());

    // Of the four complete steps, 0 to 3, this pays 0 to 2, so the 4 gems of step 3 are still
    // owed.
    StarRoadPrizes::PayAllButLast();
    EXPECT_EQ(CrownsController::LastStepIndex(), 3);
    EXPECT_EQ(StarRoadPrizes::LastShownCrowns(),
              360); // the last step's row fills from where the others left it
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins + 100);
    EXPECT_EQ(CurrencyV2Controller::Gems(), gems);
    // Steps 0 to 2 are paid already and step 4 is incomplete.
    for (const int early : {0, 1, 2, 4}) {
        EXPECT_FALSE(StarRoadPrizes::Pay(early)) << early;
    }
    EXPECT_TRUE(StarRoadPrizes::Pay(3));
    EXPECT_FALSE(StarRoadPrizes::Pay(3));
    StarRoadPrizes::PayAll();
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins + 100);
    EXPECT_EQ(CurrencyV2Controller::Gems(), gems + 4);
    EXPECT_EQ(StarRoadPrizes::LastShownCrowns(), 600);
    EXPECT_FALSE(crowns.NeedToBeShown());
    EXPECT_EQ(Reported("new_item", "name"),
              (Names{"star_road_0", "star_road_1", "star_road_2", "star_road_3"}));
}

TEST_F(StarRoadPrizesTest, ACharacterStepUnlocksItsCharacterAndAnEmptyStepOnlyMovesOn) {
    config.starRoadConfig.stepsJson =
        R"({"value": [{"index": 0, "crownsRequired": 10, "characterId": "sandworm"},
                      {"index": 1, "crownsRequired": 10}, {"index": 2, "crownsRequired": 10, "rankId": "bronzeII"}]})";
    // Empties the steps held by the configuration, so that the ones in the JSON above take their
    // place.
    config.starRoadConfig._steps = {};
    // Each step counts its own crowns: 25 complete steps 0 and 1 and leave 5 of 10 in step 2,
    // whose rank waits until the total is 30.
    Win(25);
    ASSERT_FALSE(CharactersController::IsCharacterUnlocked("sandworm"));
    StarRoadPrizes::PayAll();
    EXPECT_TRUE(CharactersController::IsCharacterUnlocked("sandworm"));
    EXPECT_EQ(CrownsController::LastStepIndex(), 2);
    EXPECT_FALSE(StarRoadPrizes::RankIsDue());
    Win(5);
    EXPECT_TRUE(StarRoadPrizes::RankIsDue());
    EXPECT_TRUE(StarRoadPrizes::Pay(2));
    // Past the end of the road nothing is due, however many crowns come.
    Win(1000);
    EXPECT_FALSE(StarRoadPrizes::Pay(3));
    EXPECT_EQ(StarRoadPrizes::EndOfDue(), 3);
}

TEST_F(StarRoadPrizesTest, AStepShownBeforeIsNotPaidAgainAfterTheRoadShrinks) {
    Win(600);
    StarRoadPrizes::PayAll();
    CrownsController::SetLastStepIndex(95);
    // Read after the first payment, so the comparison covers only what the second PayAll adds.
    const int coins = CurrencyV2Controller::Coins();
    Win(1000);
    StarRoadPrizes::PayAll();
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins);
}
