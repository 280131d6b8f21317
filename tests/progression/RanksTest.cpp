/*
 * Tests how experience and crowns turn into ranks. Initialize derives the rank and the remainder
 * from a stored total, so the tests write the total or the configuration first and call it
 * afterwards. The number of games played chooses what a reward pays: experience at the start,
 * crowns once the count is 2.
 */
#include "progression/ranks/RankManager.h"

#include "foundation/boot/ABTestLoader.h"
#include "foundation/profile/PlayerData.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "progression/star_road/CrownsController.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using engine::World;

class Ranks : public EngineTest {
protected:
    // Members are initialised from top to bottom, so the configuration exists before the two
    // managers are added.
    ConfigItems& config = World::Create("loader").Add<ABTestLoader>();
    RankManager& ranks = World::Create("ranks").Add<RankManager>();
    CrownsController& crowns = World::Create("crowns").Add<CrownsController>();
    PlayerData& profile = PlayerData::Instance();
};

TEST_F(Ranks, FollowTheXpThroughTheTableAndBeyond) {
    // XP, rank, and XP inside the rank: 200 lies 70 into rank 2, which starts at 130. From rank 18
    // on, the step stays at 3420: 10750 + 3420 is 14170, so 14175 is 5 into rank 19.
    constexpr int CASES[][3] = {{0, 0, 0},         {60, 1, 0},     {200, 2, 70},  {7330, 17, 0},
                                {10749, 17, 3419}, {10750, 18, 0}, {14175, 19, 5}};
    for (const auto& [xp, rank, inside] : CASES) {
        profile.xp = xp;
        ranks.Initialize();
        EXPECT_EQ(ranks.CachedRank(), rank) << xp;
        EXPECT_EQ(ranks.CachedXp(), inside) << xp;
    }
    ranks.ReduceRank();
    EXPECT_EQ(profile.xp, 10750);
}

TEST_F(Ranks, AProgressionThatCannotBeClimbedGivesTheDefault) {
    // A step of 0 would never use up the remaining XP. Rank 2 is what the default table gives for
    // 200.
    config.charactersUnlocking.XPProgression = {10, 0};
    profile.xp = 200;
    ranks.Initialize();
    EXPECT_EQ(ranks.CachedRank(), 2);
}

TEST_F(Ranks, ARewardIsXpThenCrownsAndNothingWhileRanksAreOff) {
    ranks.Initialize();
    ranks.AddXpReward(200, {}, "test");
    EXPECT_EQ(ranks.XpReward(), 200);
    EXPECT_EQ(ranks.CachedRank(), 0);
    ranks.IncreaseRank(); // From the rank that the XP has earned, not from the stale one.
    // Rank 2 starts at 130 and the next step costs 80, hence 210; counted from the stale rank 0 it
    // would be 60.
    EXPECT_EQ(profile.xp, 210);

    AnalyticsStorageHelper::SetGameCount(2);
    ranks.AddXpReward(61, {}, "test");
    config.generalConfig.DisableRank = true;
    ranks.AddXpReward(1000, {}, "test");
    EXPECT_EQ(profile.xp, 210);
    EXPECT_EQ(CrownsController::TotalCrowns(), 61);
    EXPECT_EQ(crowns.GetCurrentRank().rankId, "bronzeII");
}

TEST_F(Ranks, EachOwnedRoadCharacterGrantsOneRankOnceAndMovesToTheFront) {
    config.charactersUnlocking.Characters = {0, 27, 23, 16, 15};
    profile.SetSkinUnlocked(23);
    profile.SetSkinUnlocked(15);
    ranks.Initialize();
    EXPECT_EQ(ranks.CachedRank(), 0);

    AnalyticsStorageHelper::SetGameCount(2);
    ranks.RedeemPurchasedAndUnlockedCharacters();
    // Entry 0 stays put and an owned character moves to the place right behind it: first 23, then
    // 15, which ends up ahead of 23.
    EXPECT_EQ(config.charactersUnlocking.Characters, (std::vector{0, 15, 23, 27, 16}));
    ranks.RedeemPurchasedAndUnlockedCharacters();
    EXPECT_EQ(ranks.CachedRank(), 2);
}

TEST_F(Ranks, CrownsClimbTheRoadAndAShorterRoadIsNotShownAgain) {
    struct Case {
        int total, step, inside;
        const char* rank;
    };
    AnalyticsStorageHelper::SetGameCount(2);
    // The total less the crowns inside the step is where the step starts: 25000 - 3980 is 21020,
    // one above 21019 in step 88. The road has 89 steps, so index 89 means it is finished and has
    // no step data.
    for (const Case& c :
         {Case{59, 0, 59, "bronzeI"}, Case{60, 1, 0, "bronzeII"}, Case{209, 1, 149, "bronzeII"},
          Case{21019, 88, 269, "championII"}, Case{25000, 89, 3980, "championIII"}}) {
        CrownsController::SetTotalCrowns(c.total);
        crowns.Initialize();
        EXPECT_EQ(crowns.CurrentStepIndex(), c.step);
        EXPECT_EQ(crowns.CurrentStepCrowns(), c.inside);
        EXPECT_EQ(crowns.GetCurrentRank().rankId, c.rank);
        EXPECT_EQ(crowns.GetPreviousTotalRequiredCrowns(), c.total - c.inside);
    }
    EXPECT_FALSE(crowns.GetCurrentStepData());
    EXPECT_TRUE(crowns.NeedToBeShown());
    CrownsController::SetLastStepIndex(95);
    EXPECT_FALSE(crowns.NeedToBeShown());
}

TEST_F(Ranks, ARoadWithAFreeStepOrAnUnknownRankIsReplaced) {
    for (const char* road : {R"({"value": [{"crownsRequired": 0}]})",
                             R"({"value": [{"crownsRequired": 5, "rankId": "tin"}]})"}) {
        config.starRoadConfig = {.stepsJson = road};
        crowns.Initialize();
        EXPECT_EQ(CrownsController::Config().Steps().value.size(), 89u);
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

} // namespace
} // namespace game
