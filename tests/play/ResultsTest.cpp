/*
 * Ends matches at a chosen place and checks what the results screens show, offer and pay. Finish
 * stages a match, hands points to rivals, ends it and waits for the game-over screen; tests then
 * tap through the leaderboard, milestone and revenge screens and compare the sum from Earned. The
 * parameterised tests repeat the paid offers for several channels and video outcomes. The last
 * test plays whole matches instead of staged ones and reboots to see that the reward was saved.
 */
#include "engine/ui/Inspection.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/ports/AchievementsPort.h"
#include "match/core/ports/RanksPort.h"
#include "match/flow/defaultgame/GameManager.h"
#include "match/flow/defaultgame/UIManager.h"
#include "match/flow/results/LeaderboardManager.h"
#include "match/flow/results/RevengePanel.h"
#include "play/StagedMatchTest.h"

#include <fmt/format.h>

namespace {

using namespace game;

// With the leaderboard off, declining on the game-over screen leads straight to what would follow
// it, such as a milestone or the revenge offer.
constexpr const char* NO_LEADERBOARD = R"({"GeneralConfig": {"IsGlobalLeaderboardEnabled": false}})";
// Lets the revenge offer appear. Without it, RevengeIsOfferedAfterADeathOrABadPlace finds no offer
// even after seventh place.
constexpr const char* WITH_REVENGE = R"({"StartBiggerGameOver": {"AfterFS": false}})";

// Stands in for the achievements so that a test can name the number of people eaten without
// playing; other keys read as 0.
struct Counters : AchievementsPort {
    int people = 0;

    int GetData(AchievementKeys key) const override { return key == AchievementKeys::EatPeople ? people : 0; }
};

// A match's reward lands in XP or in crowns depending on which road is on, and the sum holds for
// both.
int Earned() {
    return PlayerData::Instance().xp + RanksPort::Get().TotalCrowns();
}

class ResultsTest : public StagedMatchTest {
protected:
    ResultsTest() {
        // The statistics appear from the first game on, and no missions come between the screens
        // the tests tap through.
        Configure(
            R"({"GeneralConfig": {"IsMissions2Enabled": false, "EndOfLevelStatsFirstTimeAppearance": 0}})");
    }

    /// Returns when the game-over screen takes taps. `position` counts from 0.
    void Finish(int position, int peopleEaten = 0) {
        // The order matters: the match must exist before the counters and points are put in place,
        // and both must be there when GameEnd settles the result.
        Stage<defaultgame::GameManager, defaultgame::UIManager>();
        AchievementsPort::Connect<Counters>().people = peopleEaten;
        // As many rivals as `position` get ten points and so finish ahead of the player. Finish(2)
        // lifts holes 1 and 2 and leaves the player third; Finish(0) lifts nobody, and the player
        // comes first.
        for (int id = 1; id <= position; ++id) {
            HoleNumber(id).SetPoints(10);
        }
        Match().GameEnd(false, 0);
        Play("wait 3");
    }

    /// "#rank score" of the leaderboard's rows that can be seen, from the top.
    std::vector<std::string> Board() {
        // Keyed by the top edge of the widget, so that the rank and score of one row meet under
        // one key and the map sorts the rows from the top down.
        std::map<float, std::string> rows;
        const Json screen = Play("ui");
        for (const Json& widget : screen["widgets"]) {
            const std::string path = widget["path"];
            if (path.find("leaderboard") != path.npos &&
                (path.ends_with("/rank") || path.ends_with("/score"))) {
                std::string& row = rows[widget["rect"][1]];
                // The rank has to be listed before the score for the text to read "#12 20"; the
                // space goes in with the second part.
                row += (row.empty() ? "" : " ") + widget["text"].get<std::string>();
            }
        }
        const auto texts = std::views::values(rows);
        return {texts.begin(), texts.end()};
    }
};

TEST_F(ResultsTest, ThePlayerPassesThousandsAndEndsBetweenTheRightNeighbours) {
    Finish(0);
    Play("wait 8");
    ASSERT_TRUE(IsShown("board/container")) << "the game-over screen moves on by itself";
    Play("wait 4");

    // The lookup takes a hundred times the score that the rows print: 2000 for the winner's 20.
    const int rank = LeaderboardManager::GetRankWithScore(20 * 100);
    std::vector<std::string> expected;
    // Seven neighbouring rows: three above with 21 points, then the player and three below with
    // 20.
    for (int offset = -3; offset <= 3; ++offset) {
        expected.push_back(fmt::format("#{} {}", rank + offset, offset < 0 ? 21 : 20));
    }
    const auto board = Board();
    // search wants the seven as one unbroken run, so a missing, repeated or foreign row between
    // them fails the test.
    EXPECT_TRUE(std::ranges::search(board, expected)) << testing::PrintToString(board);
    // The climb passes thousands of places, but no more than a screenful of rows may be there to
    // see.
    EXPECT_LT(board.size(), 15u);
    // Nothing is celebrated at an ordinary rank; the test that reaches the top finds 1 under this
    // key.
    EXPECT_EQ(Pref("LastRankCelebrated"), nullptr);
}

struct BoardRow {
    float top;
    float bottom;
    int rank;
    bool isPlayer;
};

/// The world ranking's rows on show, from the top of the screen down.
std::vector<BoardRow> BoardRows(const game::drive::Json& screen) {
    std::vector<BoardRow> rows;
    for (const auto& widget : screen["widgets"]) {
        const std::string path = widget["path"];
        if (path.find("leaderboard") != path.npos && path.ends_with("/rank")) {
            const auto& rect = widget["rect"];
            // A rect is x, y, width and height, so y plus height gives the bottom. substr(1) drops
            // the "#" before the number is read.
            rows.push_back({rect[1], rect[1].get<float>() + rect[3].get<float>(),
                            std::stoi(widget["text"].get<std::string>().substr(1)),
                            path.find("/player/") != path.npos});
        }
    }
    std::ranges::sort(rows, {}, &BoardRow::top);
    return rows;
}

TEST_F(ResultsTest, TheWorldRankingRunsOnWithoutAGapWhileThePlayerClimbs) {
    Finish(0);
    Play("tap decline");
    std::vector<BoardRow> rows;
    // Ten looks 0.15 s apart cover the 1.5 s in which the climb has to settle.
    for (int frame = 0; frame < 10; ++frame) {
        rows = BoardRows(Play("wait 0.15\nui"));
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(std::ranges::count(rows, true, &BoardRow::isPlayer), 1);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].rank, rows[i - 1].rank + 1) << "at " << frame;
            // One unit of overlap is allowed, enough for edges that were rounded.
            EXPECT_LE(rows[i - 1].bottom, rows[i].top + 1) << "one row behind another, at " << frame;
        }
    }
    const int settled = std::ranges::find(rows, true, &BoardRow::isPlayer)->rank;
    EXPECT_EQ(settled, LeaderboardManager::GetRankWithScore(20 * 100)) << "settled within 1.5 s";
    // Three seconds later the top row still has the same rank, so the list has really stopped.
    EXPECT_EQ(BoardRows(Play("wait 3\nui")).front().rank, rows.front().rank);
}

TEST_F(ResultsTest, OnlyAPlaceOnThePodiumShines) {
    // The place shows where no statistic takes its room.
    Configure(R"({"GeneralConfig": {"EndOfLevelStatsFirstTimeAppearance": 100}})");
    for (const auto& [position, shines] : {std::pair(0, true), {2, true}, {3, false}, {6, false}}) {
        Finish(position);
        // The parts of the place's prize on the screen, whatever lies over them.
        std::set<std::string> prize;
        for (const auto& widget : engine::ui::InspectWidgets()) {
            const std::string& path = widget.path;
            if (const auto at = path.find("banner/row/prize/"); at != path.npos) {
                // Keeps what follows the prefix, so a path ending in "banner/row/prize/rays" adds
                // "rays".
                prize.insert(path.substr(at + std::string_view("banner/row/prize/").size()));
            }
        }
        // The icon belongs to each place. Asserting it first shows that the banner was found, so
        // missing rays mean a plain place and not a missing banner.
        ASSERT_TRUE(prize.contains("icon"));
        EXPECT_EQ(prize.contains("rays") && prize.contains("glow"), shines) << position;
        Play("home");
    }
}

TEST_F(ResultsTest, NobodyIsListedAboveTheBestInTheWorld) {
    Configure(R"({"StarRoadConfig": {"IsEnabled": false}})");
    // The profile must be loaded before its fields are changed in memory, and it is the loaded one
    // that the match then adds to.
    Play("until Home");
    PlayerData::Instance().xp = 9990;
    PlayerData::Instance().pseudo = "<b>Me";
    Finish(0);
    Play("tap decline\nwait 4");
    const auto board = Board();
    ASSERT_GE(board.size(), 3u);
    // 9990 and the winner's 20 make 10010. Were anyone listed above the player, the first row
    // would show a higher score.
    EXPECT_EQ((std::vector(board.begin(), board.begin() + 3)),
              (std::vector<std::string>{"#1 10010", "#2 10010", "#3 10010"}));
    EXPECT_EQ(Pref("LastRankCelebrated"), 1);
    // The name holds a tag, and with markup off it is drawn letter by letter instead of turning
    // the text bold.
    EXPECT_FALSE(engine::ui::FindWidget("player/row/name")->object->Get<ui::Label>()->Style().markup);
}

TEST_F(ResultsTest, NoDoublingIsOfferedForARewardOfOneOrWithoutRanks) {
    Finish(6);
    EXPECT_FALSE(IsShown("double"));
    Play("tap continue\nhome");
    // The next configuration is read by a fresh boot.
    Quit();

    Configure(R"({"GeneralConfig": {"DisableRank": true}})");
    // 45 people eaten reach a goal, which brings the milestone card in as the third screen. The
    // loop names the screens in the order in which continue leads through them.
    Finish(0, 45);
    EXPECT_FALSE(IsShown("playerStars"));
    for (const char* screen : {"gameOver2/background", "board/container", "milestone/popup/card"}) {
        EXPECT_TRUE(IsShown(screen)) << screen;
        EXPECT_FALSE(IsShown("double")) << screen;
        Play("tap continue\nwait 0.6");
    }
}

TEST_F(ResultsTest, AGoalIsCelebratedOnceEvenAfterAWeakerMatch) {
    Configure(NO_LEADERBOARD);
    // 45 would reach a goal on a new profile, but the 125 before it has passed that goal already.
    // Only 160 goes beyond the best so far and is celebrated again.
    for (const auto& [people, celebrated] : {std::pair(125, true), {45, false}, {125, false}, {160, true}}) {
        Finish(0, people);
        EXPECT_EQ(TextOf("details/amount"), std::to_string(people));
        Play("tap decline");
        EXPECT_EQ(IsShown("milestone/popup/card"), celebrated) << people;
        Play("home");
    }
    EXPECT_EQ(Pref("stat0"), 4);
    // Four wins at 20 and two milestones at 100 make 280. The first match's 125 gives one card and
    // one payment.
    EXPECT_EQ(Earned(), 4 * 20 + 2 * 100);
}

TEST_F(ResultsTest, RevengeIsOfferedAfterADeathOrABadPlace) {
    Configure(R"({"StartBiggerGameOver": {"DeathMessage": "dead {0} {1} {", "DeathMinPercent": 7,
        "DeathMaxPercent": 7, "BadGameMessage": "{0}", "BadGameMinPercent": 12, "BadGameMaxPercent": 11}})");
    Play("until Home");
    // Only {0} is replaced, by the percentage. The {1} and the lone brace come through as they
    // are, so a message with stray braces must not break the formatting.
    EXPECT_EQ(RevengePanel::MessageFor(true, 0), "dead 7 {1} {");
    // Without a death, second place gets no message and third place does; places count from 0.
    EXPECT_EQ(RevengePanel::MessageFor(false, 1), std::nullopt);
    std::set<std::string> drawn;
    // The bounds are given the wrong way round, 12 to 11, and both values must still be drawn.
    // With even odds, thirty draws would miss one of them about once in 500 million runs. A call
    // without a message would put "none" in the set.
    for (int i = 0; i < 30; ++i) {
        drawn.insert(RevengePanel::MessageFor(false, 2).value_or("none"));
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"11", "12"}));

    Finish(6);
    Play("tap continue\nwait 0.6\ntap continue");
    EXPECT_FALSE(IsShown("revenge")) << "AfterFS is set";
    Play("until Home");
}

// One way for a video to end: the channel, the command that sets up the answer, and whether that
// answer pays.
struct Video {
    const char* channel;
    const char* ads;
    bool pays;
};

class ResultOffersTest : public ResultsTest, public testing::WithParamInterface<Video> {
protected:
    ResultOffersTest() { options.channel = GetParam().channel; }

    void Watch(std::string_view button) {
        // The answer is set before the tap that asks for it. The double tap stands for an
        // impatient player, and the offer must count it once.
        Play(GetParam().ads);
        DoubleTap(button);
        Play("wait 4");
    }
};

TEST_P(ResultOffersTest, TheRewardAndTheMilestoneAreEachDoubledOnce) {
    Finish(1, 45);
    Watch("gameOver2/continueGroup/buttons/double");
    // Second place earns 10, and a paid video makes it 20.
    const int match = GetParam().pays ? 20 : 10;
    EXPECT_EQ(Earned(), match);
    const auto videos = TakeEvents("video");
    ASSERT_EQ(videos.size(), 1u) << "on every channel";
    EXPECT_EQ(videos[0]["name"], "double_mfzs");
    EXPECT_EQ(videos[0]["result"], GetParam().pays ? "reward" : "fail");

    Watch("card/buttons/double");
    // A paid video closes the card itself. After a failed one the card stays open with nothing
    // credited yet, and continue then pays the plain 100.
    if (!GetParam().pays) {
        EXPECT_EQ(Earned(), match);
        DoubleTap("card/buttons/continue");
    }
    Play("until Home");
    // 20 and 200 make 220 when videos pay, 10 and 100 make 110 when they fail.
    EXPECT_EQ(Earned(), match + (GetParam().pays ? 200 : 100));
}

TEST_P(ResultOffersTest, TheLeaderboardDoublesOnce) {
    Finish(0);
    // The first offer is turned down, so the 20 is still undoubled when the leaderboard offers it
    // again. The second touch must not press anything on the screen that follows.
    DoubleTap("decline");
    Watch("board/continueGroup/buttons/double");
    Play("until Home");
    EXPECT_EQ(Earned(), GetParam().pays ? 40 : 20);
}

TEST_P(ResultOffersTest, RevengeReplaysAndIsBiggerOnlyWhenEarned) {
    Configure(NO_LEADERBOARD);
    Configure(WITH_REVENGE);
    Finish(2);
    DoubleTap("decline");
    Watch("revenge");
    Play("until Gameplay");
    // The match is replayed either way; a video that paid starts the player one level higher.
    EXPECT_EQ(Player().Level(), GetParam().pays ? 2 : 1);
    EXPECT_EQ(TakeEvents("analytics", "Revenge_Used").size(), 1u);
}

TEST_F(ResultsTest, ATicketSpentInAVideosPlaceIsReportedAsOne) {
    Configure(R"({"TicketsConfig": {"UsageEnabled": true}})");
    // One ticket in the wallet before the boot is enough for the single doubling tested here.
    Play(fmt::format("set {} 1", CurrencyV2Controller::TICKETS_KEY));
    Finish(1);
    Play("tap gameOver2/continueGroup/buttons/double\nwait 1");
    EXPECT_EQ(Earned(), 20);
    const auto videos = TakeEvents("video");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0]["name"], "double_mfzs");
    EXPECT_EQ(videos[0]["result"], "ticket");
}

TEST_F(ResultsTest, ASlowVideoPaysWhenItAnswersAndNotBefore) {
    options.channel = "store";
    Play("ads slow 8");
    Finish(1);
    // The 8 s run from the tap. After 5 s nothing may be paid or reported, and after 9 s both must
    // have happened.
    Play("tap gameOver2/continueGroup/buttons/double\nwait 5");
    EXPECT_TRUE(TakeEvents("video").empty());
    EXPECT_EQ(Earned(), 10);

    Play("wait 4");
    EXPECT_EQ(TakeEvents("video").at(0)["result"], "reward");
    EXPECT_EQ(Earned(), 20);
}

INSTANTIATE_TEST_SUITE_P(Channels, ResultOffersTest,
                         testing::Values(Video{"common", "ads reward", true},
                                         Video{"store", "ads reward", true},
                                         Video{"store", "ads fail", false}),
                         [](const auto& test) {
                             return test.param.channel + std::string(test.param.pays ? "" : "Fails");
                         });

// Takes the plain PlayTest fixture, because the match is really played and its reward is not known
// beforehand.
TEST_F(PlayTest, TheRewardOnTheGameOverScreenIsTheOneSaved) {
    Configure(WITH_REVENGE);
    for (const auto& [games, everything] : {std::pair(0, false), {10, false}, {10, true}}) {
        if (everything) {
            ConfigureFrom("everything.json");
        }
        // Comes after the big configuration so that the short duration holds in that round too.
        Configure(R"({"GameDurationConfig": {"GameDurationInSeconds": 3}})");
        Play(fmt::format("games {}\nmatch Timer City", games));
        // Read while the match runs, so the difference after it is what this match alone paid.
        const int before = Earned();
        Play("finish\nwait 3");
        EXPECT_EQ(TextOf("playerStars"), std::to_string(Earned() - before)) << games;
        EXPECT_EQ(IsShown("details/amount"), games > 0);
        Play("home");
        // Taken in the home and compared after a reboot: the sum has to come from the saved
        // profile, not from memory.
        const int earned = Earned();
        Quit();
        Play("until Home");
        EXPECT_EQ(Earned(), earned);
        Quit();
    }
}

} // namespace
