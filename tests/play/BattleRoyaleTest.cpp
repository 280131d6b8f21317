/*
 * Stages battle royales, sets points, levels and kills by hand, and checks the ranking, the
 * endings, the rewards and the texts on the screen. Tests that stage the game manager alone read
 * the recorded view, while those that add the UI manager look up real widgets. Waits between the
 * steps give the running match time to take in what was set.
 */
#include "play/StagedMatchTest.h"

#include "engine/ui/Inspection.h"
#include "match/flow/battleroyalegame/GameManager.h"
#include "match/flow/battleroyalegame/UIEventScore.h"
#include "match/flow/battleroyalegame/UIManager.h"

namespace {

using namespace game;
using battleroyalegame::GameManager;
using Endings = std::vector<std::pair<bool, int>>;

class BattleRoyaleTest : public StagedMatchTest {
protected:
    /// Lets the killer swallow the bots with the highest ids until that many holes are left.
    static void ThinOut(int killer, int holesLeft) {
        // The killer's id must be below holesLeft, or it would be told to swallow itself. Ids 0 to
        // holesLeft - 1 survive, so the player, hole 0, stays in.
        for (int id = SPAWN_POINTS - 1; id >= holesLeft; --id) {
            Match().ProcessKill(killer, id);
        }
    }
};

TEST_F(BattleRoyaleTest, TheRankingGoesByLevelThenPointsAndDropsTheSwallowed) {
    Stage<GameManager>();
    Feed(0, {.points = 3});
    Feed(2, {.points = 1});
    Feed(3, {.points = 2});
    // Level outweighs points: hole 2 leads at level 4 with one point, and the player's three
    // points beat hole 3's two for second place.
    HoleNumber(2).SetLevel(4);
    Play("wait 0.3");
    EXPECT_EQ(View().ranking.front(), &HoleNumber(2));
    EXPECT_EQ(Player().Position(), 2);

    // The same victim is reported twice in a row. The ranking still loses just one hole, and hole
    // 3 ends 20 above the 2 points it was fed.
    Match().ProcessKill(3, 2);
    Match().ProcessKill(3, 2);
    Play("wait 6");
    EXPECT_EQ(HoleNumber(3).Points(), 22);
    EXPECT_TRUE(HoleNumber(2).IsDead());
    EXPECT_EQ(View().ranking.size(), SPAWN_POINTS - 1u);
}

TEST_F(BattleRoyaleTest, TheLastHoleWinsAndEveryKillCounts) {
    Configure(R"({"EmphasizeKillsConfig": {"IsEnabled": true}})");
    Stage<GameManager>();
    const auto& ranks = RanksPort::Connect<RecordingRanks>();
    ThinOut(0, 3);
    // The pause breaks the streak: the first seven kills count 1 to 7, and the next two start
    // again at 1.
    Play("wait 5.5");
    // Goes through the seven dead holes again before it reaches ids 2 and 1. The total of nine
    // kills shows that the repeats add nothing.
    ThinOut(0, 1);
    EXPECT_EQ(View().streaks, (std::vector{1, 2, 3, 4, 5, 6, 7, 1, 2}));
    EXPECT_EQ(Match().KillCount(), 9);
    EXPECT_EQ(Player().Points(), 90);
    EXPECT_EQ(View().endings, (Endings{{false, 0}}));
    EXPECT_EQ(ranks.rewards, std::vector{30});
    EXPECT_EQ(ranks.lastSource, "end_game_Yard");
}

TEST_F(BattleRoyaleTest, FullGrownHolesShareTheVictoryOnce) {
    Stage<GameManager>();
    const auto& ranks = RanksPort::Connect<RecordingRanks>();
    HoleNumber(1).OverrideMaxLevel(Hole::HOLE_LEVEL_MAX);
    HoleNumber(1).SetLevel(Hole::HOLE_LEVEL_MAX);
    Player().SetLevel(Hole::HOLE_LEVEL_MAX);
    ThinOut(1, 2);
    // Two full-grown holes are left and one swallows the other. The player is the victim, yet gets
    // the same ending and reward of 30 as the last hole standing, and gets them once.
    Match().ProcessKill(1, 0);
    EXPECT_EQ(View().endings, (Endings{{false, 0}}));
    EXPECT_EQ(ranks.rewards, std::vector{30});
    EXPECT_EQ(ranks.lastSource, "end_game");
}

TEST_F(BattleRoyaleTest, ADefeatIsPlacedByTheHolesLeftAndNamesTheKiller) {
    Stage<GameManager, battleroyalegame::UIManager>();
    HoleNumber(1).SetPseudo("Gobbler");
    // Holes 0 to 3 remain, so the player's death leaves three alive and means fourth place.
    ThinOut(1, 4);
    HoleNumber(1).SetLevel(7);
    Play("wait 0.5");
    EXPECT_EQ(TextOf("ranking/row0/content/text"), "Lv 7 - Gobbler");
    EXPECT_EQ(TextOf("players/pill/value"), "Alive: 4");
    Match().ProcessKill(1, 0);
    Play("wait 2.5");
    EXPECT_EQ(TextOf("place"), "4th place");
    EXPECT_NE(TextOf("killer").value_or("").find("Gobbler"), std::string::npos);
    EXPECT_EQ(TextOf("reward"), "+10<sprite name=Star>");
    Play("tap decline\nuntil Home");
    EXPECT_EQ(Pref("c"), 10);
}

TEST_F(BattleRoyaleTest, APaleKillersNameIsDarkEnoughToReadOnTheCard) {
    Stage<GameManager, battleroyalegame::UIManager>();
    SkinParameters pale = *HoleNumber(1).CurrentSkinParameters();
    // Channels may exceed 1. This colour has a brightness of 0.33 + 0.708 + 0.088 = 1.126, far
    // over the 0.45 allowed below.
    pale.mainColor = engine::Color{1.1f, 1.2f, 0.8f};
    HoleNumber(1).SetSkin(pale);
    ThinOut(1, 4);
    Match().ProcessKill(1, 0);
    Play("wait 2.5");
    const std::string text = TextOf("killer").value_or("");
    const std::size_t hex = text.find("<color=#");
    ASSERT_NE(hex, std::string::npos) << text;
    // Skips the eight characters of the opening tag up to the hash, then reads two hex digits as a
    // share of 255: "80" is 128, about 0.5.
    const auto channel = [&](int at) { return std::stoi(text.substr(hex + 8 + at, 2), nullptr, 16) / 255.f; };
    const float brightness = 0.3f * channel(0) + 0.59f * channel(2) + 0.11f * channel(4);
    EXPECT_LE(brightness, 0.45f) << text;
}

TEST_F(BattleRoyaleTest, AmongOnlineRivalsTheRankingShowsLevelsAndThePlayersPlace) {
    Configure(R"({"ImprovedSenseOfMultiplayerConfig": {"isEnabled": true}})");
    Stage<GameManager, battleroyalegame::UIManager>();
    // Seven rivals get a point and the player none, which puts the player eighth.
    for (int id = 1; id <= 7; ++id) {
        Feed(id, {.points = 1});
    }
    HoleNumber(5).SetLevel(3);
    Play("wait 0.5");
    EXPECT_EQ(TextOf("rows/row0/content/name"), HoleNumber(5).Pseudo());
    EXPECT_EQ(TextOf("rows/row0/content/score"), "Lv 3");
    EXPECT_EQ(TextOf("rows/player/content/position"), "8");
}

TEST_F(BattleRoyaleTest, ACountedChestFliesToItsCounter) {
    Stage<GameManager, battleroyalegame::UIManager>();
    EXPECT_FALSE(IsShown("eventScore/count/value"));
    auto& score =
        *MatchView::Current().gameHudRoot->FindChild("eventScore")->Get<battleroyalegame::UIEventScore>();
    score.SetVisible(true);
    score.Init();
    // The second round shows that the chest returns to the middle of the 540 by 960 screen after
    // its first flight. One second in it still waits there, and 1.5 seconds later it is gone.
    for (const char* count : {"X 1", "X 2"}) {
        score.IncrementScore();
        Play("wait 1");
        EXPECT_EQ(TextOf("eventScore/count/value"), count);
        const engine::Vec2 chest =
            engine::ui::FindWidget("eatChest/chest").value().object->Get<ui::Rect>()->ScreenCenter();
        EXPECT_LT(glm::distance(chest, engine::Vec2(270, 480)), 1) << "each one starts in the middle";
        Play("wait 1.5");
        EXPECT_FALSE(IsShown("eatChest/chest"));
    }
}

} // namespace
