/*
 * Plays speed run matches and checks the share of the map's points that the hole has eaten, the
 * texts and rewards made from it, and the moment the match ends. The reward table is tested on its
 * own; the other tests call Stage first, put objects down with AddFood or Feed, and let game time
 * pass with Play. What the match reports is then read from the recording view, except in the last
 * test, which puts up the mode's own screens and reads their labels.
 */
#include "play/StagedMatchTest.h"

#include "foundation/profile/PlayerData.h"
#include "match/flow/speedrungame/GameManager.h"
#include "match/flow/speedrungame/UIManager.h"

namespace {

using namespace game;
using speedrungame::GameManager;

class SpeedRunTest : public StagedMatchTest {
protected:
    static float Share() { return GameManager::InstanceMode->Share(); }
};

TEST(SpeedRunRewards, AThresholdIsReachedByMeetingIt) {
    // The values just under 0.2 and 0.5 sit beside the thresholds themselves, so a comparison that
    // left out equality would fail here.
    const std::pair<float, int> cases[] = {{0, 0},    {0.1999f, 0}, {0.2f, 1},    {0.4999f, 1},
                                           {0.5f, 5}, {0.93f, 30},  {0.99f, 100}, {1, 100}};
    for (const auto& [share, reward] : cases) {
        EXPECT_EQ(GameManager::STAR_REWARD_TABLE.at(GameManager::RewardIndexOf(share)), reward) << share;
    }
}

TEST_F(SpeedRunTest, WhatIsEatenStaysInTheTotalAndWhatVanishesLeavesIt) {
    Stage<GameManager>();
    EXPECT_EQ(Share(), 0) << "an empty map";
    FallingObject& lost = AddFood({.points = 45});
    FallingObject& eaten = AddFood({.points = 15});
    AddFood({.points = 15});
    // The map holds 45 + 15 + 15 = 75 points, so this capture of 15 shows as 20%.
    Match().ProcessCapture(*eaten.Behaviour(), FallingObjectBehaviour::NO_HOLE);
    EXPECT_EQ(View().texts, std::vector<std::string>{"+20.00%"});
    EXPECT_EQ(Player().Points(), 15) << "raw points";

    eaten.Object().Destroy();
    // The vanished 45 leave the total, the eaten 15 do not: 15 / (75 - 45) = 0.5.
    lost.Object().Destroy();
    Play("wait 0.3");
    EXPECT_EQ(Share(), 0.5f);

    for (const int points : {10, 4, 6}) {
        // Feed adds to the total as well as to what is eaten. The 10 is shown as 10 / 40 = 25%;
        // the 4 and the 6 come right behind it and are shown together as 10 / 50 = 20%.
        Feed(0, {.points = points});
    }
    Play("wait 0.5");
    EXPECT_EQ(View().texts, (std::vector<std::string>{"+20.00%", "+25.00%", "+20.00%"}))
        << "two share a text";
}

TEST_F(SpeedRunTest, TheBestScoreIsCutToTwoDecimalsAndOnlyRises) {
    for (const int eaten : {2, 1}) {
        Stage<GameManager>();
        AddFood({.points = 3 - eaten});
        // The first round eats 2 of 3 points, 66.666 percent, which is cut and not rounded to
        // 66.67; the second eats 1 of 3 and must leave the higher score in place.
        Feed(0, {.points = eaten});
        Match().GameEnd(false, 0);
        EXPECT_FLOAT_EQ(PlayerData::Instance().GetBestScore("SpeedRun"), 66.66f);
        Match().LoadHome();
    }
}

TEST_F(SpeedRunTest, AClearedMapEndsTheMatchOnceBeforeTheClockCanOfferMore) {
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 1}})");
    Stage<GameManager>();
    const auto& ranks = RanksPort::Connect<RecordingRanks>();
    FallingObject& last = AddFood({.points = 1});
    Feed(0, {.points = 4});
    Play("wait 0.8");
    ASSERT_EQ(Match().ExtraTimeShowAmount, 1);
    // Until now 4 of 5 points are eaten. With the last object gone the total falls to 4, so the
    // share becomes 1 with about 0.2 seconds left on the clock.
    last.Object().Destroy();
    Play("wait 2");
    EXPECT_TRUE(View().offers.empty());
    EXPECT_EQ(View().endings.size(), 1u);
    EXPECT_EQ(ranks.rewards, std::vector{100});
}

TEST_F(SpeedRunTest, ALastCaptureDuringAnOfferWaitsForItsAnswer) {
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 1}})");
    Stage<GameManager>();
    Play("wait 1.5");
    // The second has run out and the offer is open; this one object is the whole map, yet the end
    // has to wait for the answer.
    Feed(0, {.points = 1});
    EXPECT_FALSE(Match().HasGameEnded());
    View().answerOffer(30);
    Play("until EndGame 0.1");
}

TEST_F(SpeedRunTest, TheCountUpEndsOnThePaidRewardEvenExactlyOnAThreshold) {
    // View() must not be called in this test, because its cast expects a RecordingView.
    Stage<GameManager, speedrungame::UIManager>();
    AddFood({.points = 1});
    Feed(0, {.points = 4});
    Play("wait 0.5");
    EXPECT_EQ(TextOf("progression/bar/label"), "80.00%");
    Match().GameEnd(false, 0);
    // The double is offered once the count has reached the reward it doubles.
    Play("wait 2.8");
    EXPECT_EQ(TextOf("share"), "80.00%");
    EXPECT_EQ(TextOf("reward"), "+20<sprite name=Star>");
    // The 20 is already saved while the double is on offer; the tap adds another 20.
    EXPECT_EQ(Pref("c"), 20);
    Play("tap double\nuntil Home");
    EXPECT_EQ(Pref("c"), 40);
}

} // namespace
