/*
 * Checks the rules of a timed match by staging a GameManager and calling it directly, while Play
 * lets time pass. View() records what the match asks of its screen, such as offers, alerts and
 * endings, and keeps callbacks that a test answers by hand. Hole 0 is the player's and the higher
 * numbers are rivals. Configuration has to be in place before Start.
 */
#include "play/StagedMatchTest.h"

#include "foundation/modes/GameModeManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/ports/AchievementsPort.h"
#include "match/core/ports/LiveOpsPorts.h"
#include "match/core/ports/MapMissionsPort.h"
#include "match/core/powerups/PowerUpManager.h"
#include "match/flow/defaultgame/GameManager.h"
#include "match/flow/defaultgame/UIManager.h"

namespace {

using namespace game;
using Numbers = std::vector<int>;

// Keeps each continue callback instead of calling it, so a test can count the screens and decide
// when the way home goes on.
struct PendingMissions : MapMissionsPort {
    std::vector<std::function<void()>> screens;

    bool HasCurrentMissions() const override { return true; }
    void ShowEndGameMissions(std::function<void()> onContinue) override {
        screens.push_back(std::move(onContinue));
    }
};

// Reports three keys and holds the close callback until the test calls it, which keeps the match
// scene loaded meanwhile.
struct FullChestroom : ChestroomPort {
    std::function<void()> close;

    int KeysCount() const override { return 3; }
    void ShowChestroomPanel(std::function<void()> closed) override { close = std::move(closed); }
};

struct ZooCounter : AchievementsPort {
    Numbers zoo;

    void SetPersistentData(AchievementKeys key, int value) override {
        if (key == AchievementKeys::Zoo) {
            zoo.push_back(value);
        }
    }
};

class TimedRulesTest : public StagedMatchTest {
protected:
    void Start(const std::string& map = "Yard") { Stage<defaultgame::GameManager>(map); }
    static int Clock() { return *Match().SecondsLeft(); }
};

// The break falls at half of 15 seconds, rounded down: the clock runs from 15 to 7 in 8 seconds,
// and the other 4 of the 12 waited pass while it stands still.
TEST_F(TimedRulesTest, TheClockBreaksOnceOffersExtraTimeAndEnds) {
    Configure(
        R"({"GameDurationConfig": {"GameDurationInSeconds": 15}, "ExtraTimeConfig": {"SecondExtraTimeEnabled": true}})");
    Start();
    Play("wait 12");
    EXPECT_EQ(View().halfTimes, (Numbers{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(TakeEvents("analytics", "Half_Time_Trigger").size(), 6u);
    EXPECT_EQ(Clock(), 7);

    View().HideHalfTime(true);
    Match().ActivateMoreTimePowerup(1);
    Play("wait 11");
    EXPECT_EQ(View().halfTimes.size(), 6u) << "the gift of time led back to the break";
    EXPECT_EQ(View().alerts, (Numbers{10, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(Match().GameIsPaused);

    // The callback is moved out before it runs, so the field is empty and can take the callback of
    // the second offer. Answer 2 leads to that second offer, while answer 0 ends the match.
    std::exchange(View().answerOffer, nullptr)(2);
    Play("wait 3");
    EXPECT_EQ(View().offers, (Numbers{1, 2}));
    EXPECT_FALSE(Match().HasGameEnded());
    View().answerOffer(0);
    Play("until EndGame 0.2");
}

// The 2 seconds run out well within the 4 waited, but no offer comes while the death panel is up.
// An end reached by then must also keep the offer away once the panel closes, leaving a single
// ending.
TEST_F(TimedRulesTest, TheEndWaitsForTheDeathPanelAndSilencesTheClock) {
    Configure(
        R"({"GameDurationConfig": {"GameDurationInSeconds": 2}, "HalfTimeConfig": {"UseHalfTime": false}})");
    Start();
    View().deathPanel = true;
    Play("wait 4");
    EXPECT_TRUE(View().offers.empty());
    Match().GameEnd(true, 0);
    View().deathPanel = false;
    Play("wait 1");
    EXPECT_TRUE(View().offers.empty());
    EXPECT_EQ(View().endings, (std::vector{std::pair(true, 0)}));
}

// Points go through a table: 15 pays 16, 20 pays 30, and the animal pays 30 although it carries
// 99. The player thus holds 16 + 30 = 46, and both texts are the player's. Doubled coins turn 3
// into 6, while the 5 coins caught by hole 3 pay the player nothing.
TEST_F(TimedRulesTest, CapturesScoreByTheTableAndOnlyThePlayerIsPaid) {
    Start();
    ServiceLocator::SetDoubleCurrenciesPurchased(true);
    const int coins = CurrencyV2Controller::Coins();
    Feed(0, {.points = 15, .coinsValue = 3});
    Feed(0, {.points = 99, .objectType = FallingObjectType::Animal});
    Feed(3, {.points = 20, .coinsValue = 5});
    Feed(FallingObjectBehaviour::NO_HOLE, {.points = 5});
    EXPECT_EQ(View().texts, (std::vector<std::string>{"+16", "+30"}));
    EXPECT_EQ(Player().Level(), 3);
    EXPECT_EQ(HoleNumber(3).Points(), 30);
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins + 6);

    // Another 30 puts hole 3 at 60, ahead of 46; the short wait lets the ranking catch up.
    Feed(3, {.points = 20});
    Play("wait 0.3");
    EXPECT_EQ(View().ranking.front(), &HoleNumber(3));
    Match().GameEnd(false, 0);
    Feed(0, {.points = 1});
    EXPECT_EQ(Player().Points(), 46);
}

// Before a ranking exists, 10 points stay 10. Once hole 3 leads, its factor is 1 and it goes from
// 10 to 20, while hole 2 behind it gets 10 * 2 = 20.
TEST_F(TimedRulesTest, AHoleBehindTheLeaderGainsByItsStanding) {
    Configure(R"({"CatchUpConfig": {"UseCatchUp": true, "Mutlipliers": "1,1,2,2,2,2,2,2,2,2,2"}})");
    Start();
    Feed(3, {.points = 10});
    EXPECT_EQ(HoleNumber(3).Points(), 10) << "nobody stands anywhere before the first ranking";
    Play("wait 0.3");
    Feed(2, {.points = 10});
    Feed(3, {.points = 10});
    EXPECT_EQ(HoleNumber(2).Points(), 20);
    EXPECT_EQ(HoleNumber(3).Points(), 20);
}

TEST_F(TimedRulesTest, TheScriptedBotsAreAsStrongAsTheGamesBeforeThisOne) {
    // Equal ends in each range fix the difficulty to one number, so 0.5 or 2 tells which range was
    // used.
    Configure(R"({"DynamicLeaderboardConfig": {"IsEnabled": true, "DifficultyBounds1": [0.5, 0.5],
                                               "DifficultyBounds2": [2, 2]}})");
    // This is the tenth game, but only nine were played when the bots were made.
    Play("games 9");
    Start();
    const std::vector<Json> made = TakeEvents("analytics", "pred_dif_init");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]["properties"]["difficulties"], "0.5 0.5 0.5 0.5 0.5 0.5");
}

// Twenty seconds put the break at 10, so after 10.5 the match is paused. The bots' sum is read
// right after a capture by the player, and it has to stay 0 until the break is closed.
TEST_F(TimedRulesTest, TheScriptedScoresStandStillThroughTheBreak) {
    Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 20},
                  "DynamicLeaderboardConfig": {"IsEnabled": true, "DifficultyBounds1": [1, 1]}})");
    Start();
    const auto botPoints = [] {
        int sum = 0;
        for (int id = 1; id <= 6; ++id) {
            sum += HoleNumber(id).Points();
        }
        return sum;
    };
    Play("wait 10.5");
    ASSERT_TRUE(Match().GameIsPaused);
    // What was falling still lands while the break is open.
    Feed(0, {.points = 5});
    Play("wait 2");
    Feed(0, {.points = 5});
    EXPECT_EQ(botPoints(), 0);

    View().HideHalfTime(true);
    Play("wait 1.2");
    Feed(0, {.points = 5});
    EXPECT_GT(botPoints(), 0);
}

TEST_F(TimedRulesTest, AMatchOfNoLengthKeepsTheUsualOne) {
    for (const int seconds : {0, -30}) {
        Configure(fmt::format(R"({{"GameDurationConfig": {{"GameDurationInSeconds": {}}}}})", seconds));
        Start();
        EXPECT_EQ(Clock(), 120) << seconds;
        Quit();
    }
}

// The reported value counts kinds, not catches: Bear gives 1, a second Bear 1 again, Cat 2. Cow
// carries a single tag and reports nothing.
TEST_F(TimedRulesTest, TheZooCountsTheAnimalJustCaughtAndSkipsOneWithoutItsTags) {
    Start();
    const auto& achievements = AchievementsPort::Connect<ZooCounter>();
    const auto animal = [](std::vector<std::string> tags) {
        return FallingObjectData{.points = 4, .objectType = FallingObjectType::Animal, .objectTags = tags};
    };
    for (const auto& tags :
         {std::vector<std::string>{"Bear", "Bear"}, {"Cow"}, {"Bear", "Bear"}, {"Cat", "Cat"}}) {
        Feed(0, animal(tags));
    }
    EXPECT_EQ(achievements.zoo, (Numbers{1, 1, 2}));
    EXPECT_EQ(PlayerData::Instance().GetCapturedAnimalsCount(), 2);
}

TEST_F(TimedRulesTest, TheLeaderboardStartsFromTheScoreOfTheRoadThatThisGameOpens) {
    // The star road opens at the second game, so this match is played on it.
    Play("games 1\nset Kavrin.Opti.starRoadCrowns 7");
    Start();
    EXPECT_EQ(Match().ScoreCumulatedBefore, 7);
}

// The level is raised first because the 35 points follow from level 7. A kill 3 seconds after the
// last extends the streak to 2, and one 5.5 seconds later starts again at 1.
TEST_F(TimedRulesTest, KillsPayByTheVictimsLevelAndQuickOnesMakeAStreak) {
    Start();
    HoleNumber(1).SetLevel(7);
    Match().ProcessKill(0, 1);
    EXPECT_EQ(Player().Points(), 35);
    EXPECT_TRUE(HoleNumber(1).IsDead());
    Play("wait 3");
    Match().ProcessKill(0, 2);
    Play("wait 5.5");
    Match().ProcessKill(0, 3);
    EXPECT_EQ(View().streaks, (Numbers{1, 2, 1}));

    Match().ProcessKill(4, 0);
    Play("until EndGame 5.2");
    EXPECT_TRUE(View().endings.at(0).first);
}

TEST_F(TimedRulesTest, AnEmphasizedKillPaysTenPointsLater) {
    Configure(R"({"EmphasizeKillsConfig": {"IsEnabled": true}})");
    Start();
    Match().ProcessKill(0, 1);
    Play("wait 1.9");
    EXPECT_EQ(Player().Points(), 0);
    Play("wait 0.2");
    EXPECT_EQ(Player().Points(), 10);
}

// With 40 points against 50 and 60 the player has two holes ahead, recorded as place 2 counted
// from zero. The second GameEnd must change nothing: one ending, one reward of 5, and the
// difficulty index down by one from 5 to 4.
TEST_F(TimedRulesTest, TheEndPaysByPlaceOnceAndAdaptsTheDifficulty) {
    Configure(R"({"AdaptiveDifficultyConfig": {"AdaptiveBotCount": true, "AdaptiveBotSize": true}})");
    Play("set adaptiveDifficultyIndex 5");
    Start();
    EXPECT_EQ(Match().CurrentHoles().size(), SPAWN_POINTS) << "eleven bots are wanted, but nine fit";
    EXPECT_EQ((Numbers{HoleNumber(2).Level(), HoleNumber(3).Level()}), (Numbers{2, 1}));

    const auto& ranks = RanksPort::Connect<RecordingRanks>();
    Player().SetPoints(40);
    HoleNumber(2).SetPoints(50);
    HoleNumber(5).SetPoints(60);
    Match().GameEnd(false, 0);
    Match().GameEnd(true, 0);
    EXPECT_EQ(View().endings, (std::vector{std::pair(false, 2)}));
    EXPECT_EQ(ranks.rewards, Numbers{5});
    EXPECT_EQ(PlayerData::Instance().GetBestScore("Timer"), 40);
    EXPECT_EQ(Pref("adaptiveDifficultyIndex"), 4);
}

TEST_F(TimedRulesTest, TheDoubledRewardPaysOnceAndStillTakesTheWholeWayHome) {
    Start();
    const auto& ranks = RanksPort::Connect<RecordingRanks>();
    const auto& missions = MapMissionsPort::Connect<PendingMissions>();
    const auto& chestroom = ChestroomPort::Connect<FullChestroom>();
    Match().GameEnd(false, 0);
    // GameEnd has paid 20 and the first press pays 20 again; the repeated press and the plain
    // button must add neither a reward nor a second missions screen.
    View().CALLBACK_BUTTON_ReloadGameWithRewarded();
    View().CALLBACK_BUTTON_ReloadGameWithRewarded();
    View().CALLBACK_BUTTON_ReloadGame();
    Play("wait 0.5");
    EXPECT_EQ(ranks.rewards, (Numbers{20, 20}));
    ASSERT_EQ(missions.screens.size(), 1u);

    // Continuing from the missions opens the chest room, so the scene stays until that closes as
    // well.
    missions.screens.front()();
    EXPECT_EQ(Play("wait 0.5\nstate")["scene"], "Staged");
    chestroom.close();
    EXPECT_EQ(Play("wait 0.5\nstate")["scene"], "HomeV2");
}

TEST_F(TimedRulesTest, TheReplayIsBiggerOnlyAfterAWatchedVideo) {
    options.channel = "store";
    Start();
    // Each pass leaves a replay running, so the second pass ends the first one's replay and shows
    // that the extra level is not carried over.
    for (const auto& [ads, level] : {std::pair("ads reward", 2), std::pair("ads fail", 1)}) {
        Play(ads);
        PowerUpManager::CurrentPowerUp = PowerUpType::Bigger;
        Match().GameEnd(false, 0);
        Match().LoadHomeWithGetBiggerABTest();
        Play("until Gameplay");
        EXPECT_EQ(Player().Level(), level) << ads;
    }
}

TEST_F(TimedRulesTest, LeavingAMatchWhileOfflineDoesNotStopTimeForGood) {
    Configure(R"({"FlightModeConfig": {"InGamePopupEnabled": true, "AllowedGames": 0}})");
    Start();
    Play("network off\nwait 15");
    EXPECT_EQ(engine::Time::Scale(), 0);
    Match().LoadHome();
    Play("wait 0.5\nnetwork on\nwait 6");
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(TimedRulesTest, TheFifthChestEndsAnEventAndTheDefaultModeComesBack) {
    Play("until Home");
    GameModeManager::Instance->SetLastMode(GameModeManager::EVENT);
    // The real UIManager is staged here, because the header text is read below.
    Stage<defaultgame::GameManager, defaultgame::UIManager>();
    // Items caught by rivals count towards the five as well, but spins holds just the two caught
    // by hole 0.
    for (const int hole : {0, 1, 0, 2, 3}) {
        EXPECT_FALSE(Match().HasGameEnded());
        Feed(hole, {.objectTags = {"event_item"}});
    }
    EXPECT_EQ(TakeEvents("analytics", "event_game_end").at(0)["properties"]["spins"], 2);
    Play("wait 3");
    EXPECT_EQ(TextOf("header/title"), "All found!");
    EXPECT_TRUE(GameModeManager::Instance->IsModeTimer());
}

// Six rivals are there by level 5 and none at level 3, and level 9 adds no more. With the player
// at 9, a rival may reach 8 but its step to 9 is refused.
TEST_F(TimedRulesTest, OnboardingRivalsComeOnceAndStayBelowThePlayer) {
    Start("Onboarding");
    EXPECT_EQ(Clock(), 60);
    EXPECT_EQ(Match().ExtraTimeShowAmount, 0);
    for (const auto& [level, holes] : {std::pair(3, 1u), std::pair(5, 7u), std::pair(9, 7u)}) {
        Player().SetLevel(level);
        EXPECT_EQ(Match().CurrentHoles().size(), holes);
    }
    HoleNumber(6).SetLevel(8);
    HoleNumber(6).SetLevel(9);
    EXPECT_EQ(HoleNumber(6).Level(), 8);
}

} // namespace
