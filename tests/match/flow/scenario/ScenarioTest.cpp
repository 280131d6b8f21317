/*
 * Feeds lists of participants and points through the leaderboard strategies and checks the points
 * and order that come out. A strategy works by itself, as a phase of a built scenario, or through
 * the manager, which draws the bots' difficulties and reports them as an event. Id 0 is the player
 * throughout.
 */
#include "engine/core/WallClock.h"
#include "foundation/boot/ABTestLoader.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "match/flow/scenario/LeaderboardScenarioManager.h"
#include "match/flow/scenario/RandomPlaceInRange.h"
#include "support/SdkTest.h"

#include <set>
#include <sstream>

namespace {

using namespace engine;
using namespace game;

using ScenarioTest = SdkTest;

// Both difficulty bounds are 1, so each bot follows the map's curve exactly and expected points
// can be fixed numbers. A refresh of 0 recalculates on every call.
std::shared_ptr<PredefinedBotDifficulty> EvenBots(int count, std::string map = "City", int seconds = 120,
                                                  int refresh = 0) {
    auto strategy = std::make_shared<PredefinedBotDifficulty>(refresh);
    strategy->Initialize({std::move(map), seconds, count, 0, 1, 1});
    return strategy;
}

TEST_F(ScenarioTest, ABotIsLiftedToTheCurveOfItsMap) {
    const struct {
        const char* map;
        int duration, second, points;
    } cases[] = {{"City", 120, 10, 1},     {"City", 120, 14, 2},    {"City", 120, 15, 3},
                 {"City", 120, 45, 75},    {"City", 120, 79, 207},  {"City", 120, 80, 300},
                 {"Farm", 100, 100, 2800}, {"farm", 100, 100, 500}, {"City", 0, 100, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(EvenBots(1, c.map, c.duration)->RecalculatePoints({{1, 0}}, 0, c.second),
                  (PointsList{{1, c.points}}))
            << c.map << " at " << c.second;
    }
}

TEST_F(ScenarioTest, ThePlayerABetterBotAndOneWithoutARateKeepTheirPoints) {
    const auto strategy = EvenBots(2);
    // Bot 1 is lifted to 375, bot 2 keeps its better 400, and bot 3 has no rate because there are
    // two bots. The result is sorted by points; the list below, without the player, stays in its
    // given order.
    EXPECT_EQ(strategy->RecalculatePoints({{3, 1}, {1, 7}, {0, 7}, {2, 400}}, 0, 100),
              (PointsList{{2, 400}, {0, 7}, {1, 375}, {3, 1}}));
    EXPECT_EQ(strategy->RecalculatePoints({{4, 9}, {1, 7}}, 0, 100), (PointsList{{4, 9}, {1, 375}}));
}

TEST_F(ScenarioTest, ScoresAreRecalculatedOnceAPeriodEvenIfTheClockGoesBack) {
    const auto strategy = EvenBots(1, "City", 120, 1);
    const PointsList raw{{1, 0}, {0, 5}};
    // The waits add up: nothing new at 0.5 seconds, a recalculation at 1. An hour back counts as
    // due at once, and 0.9 seconds after that is too early again.
    for (const auto& [wait, changes] :
         {std::pair(0.0, true), {0.5, false}, {0.5, true}, {-3600, true}, {0.9, false}}) {
        WallClock::Jump(TimeSpan::FromSeconds(wait));
        EXPECT_EQ(strategy->RecalculatePoints(raw, 0, 100) != raw, changes) << wait;
    }
}

TEST_F(ScenarioTest, TheLatestPhaseThatHasBegunApplies) {
    const LeaderboardScenario scenario = LeaderboardScenarioBuilder()
                                             .NewScenario()
                                             .WithPhase(90, EvenBots(1))
                                             .ThenPhase(100, std::make_shared<NoModification>(0))
                                             .Build();
    // A phase includes its first second: 89 is before any phase and changes nothing, 90 starts the
    // lift, and 100 hands over to the strategy that leaves points alone.
    for (const auto& [second, points] : {std::pair(89, 0), {90, 337}, {99, 371}, {100, 0}}) {
        EXPECT_EQ(scenario.GetBotPointsList(second, {{1, 0}}, 0), (PointsList{{1, points}})) << second;
    }
}

TEST_F(ScenarioTest, EachBotGetsADifficultyOfItsOwnFromTheBoundsForTheGameCount) {
    auto& config = World::Create("Configuration").Add<ABTestLoader>();
    config.dynamicLeaderboardConfig = {true, {0.5f, 0.7f}, {2, 4}};
    // Nine games still use the first bounds; ten use the second.
    for (const auto& [games, lower, upper] : {std::tuple(9, 0.5f, 0.7f), {10, 2.0f, 4.0f}}) {
        AnalyticsStorageHelper::SetGameCount(games);
        LeaderboardScenarioManager manager;
        manager.Initialize(0, "Scifi", 3, 100);
        ASSERT_EQ(events.back().name, "pred_dif_init");
        EXPECT_EQ(events.back().properties.at("mapAvg"), EventValue(1000.0f));

        // The reported difficulties are in bot order, and so are the points, so both are read in
        // step. On a map average of 1000 at full time, a difficulty of 0.6 means about 600 points.
        std::istringstream reported(std::get<std::string>(events.back().properties.at("difficulties")));
        std::set<int> scores;
        for (const auto& [id, points] :
             manager.GetScenario().GetBotPointsList(100, {{1, 0}, {2, 0}, {3, 0}}, 0)) {
            float difficulty = 0;
            reported >> difficulty;
            EXPECT_TRUE(difficulty > lower && difficulty <= upper) << difficulty;
            EXPECT_NEAR(points, 1000 * difficulty, 1.5);
            scores.insert(points);
        }
        EXPECT_EQ(scores.size(), 3);
        EXPECT_TRUE(reported.eof());
    }
}

TEST_F(ScenarioTest, ThePlayerIsPushedDownIntoTheRangeAndNeverUp) {
    const PointsList leading{{0, 100}, {1, 40}, {2, 21}, {3, 10}, {4, 5}};
    // To put the player third, two bots get the player's points plus 1.5 times their own: 100 + 60
    // = 160, and 100 + 31.5 cut to 131.
    const PointsList pushed{{1, 160}, {2, 131}, {0, 100}, {3, 10}, {4, 5}};
    const auto place = [](int min, int max, bool again, const PointsList& points) {
        return RandomPlaceInRange(min, max, again, 1.5f, 1).RecalculatePoints(points, 0, 0);
    };
    EXPECT_EQ(place(3, 4, false, leading), pushed);
    EXPECT_EQ(place(1, 2, true, pushed), pushed);
    std::set<int> leaders;
    for (int i = 0; i < 20; ++i) {
        // Already in range, the player stays put with false. With true the place is drawn again,
        // so over 20 draws either the player or bot 1 leads.
        EXPECT_EQ(place(1, 5, false, leading), leading);
        leaders.insert(place(1, 5, true, leading).front().ParticipantId);
    }
    EXPECT_EQ(leaders, (std::set{0, 1}));
    // Places run from 1 to the number of participants, so 6 of 5 and 0 are both refused.
    EXPECT_THROW(place(2, 6, false, leading), std::invalid_argument);
    EXPECT_THROW(place(0, 3, false, leading), std::invalid_argument);
}

} // namespace
