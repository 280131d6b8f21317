#include "play/PlayTest.h"

#include <fmt/format.h>

namespace game {
namespace {

class RewardBubbleTest : public PlayTest {
protected:
    static constexpr const char* BUBBLE = "rewardBubble/value";
    static constexpr const char* TAP = "rewardBubble/bubble";
    /// The second home's rank counts its XP as the star road's crowns.
    static constexpr const char* XP = "Kavrin.Opti.starRoadCrowns";

    RewardBubbleTest() { Configure(R"({"BubbleRewardConfig": {"IsActive": true}})"); }

    /// A run that comes home with this game count.
    void RunAt(int games) {
        Quit();
        Play(fmt::format("games {}\nhome\nwait 1.5", games));
    }
    int Xp() {
        const Json xp = Pref(XP);
        return xp.is_null() ? 0 : xp.get<int>();
    }
};

TEST_F(RewardBubbleTest, FirstOfferedAtTheSecondGameThenDueFromTheFourth) {
    RunAt(1);
    EXPECT_FALSE(IsShown(BUBBLE));
    EXPECT_EQ(Pref("RandomRewardBubbleIsActive"), nullptr);
    RunAt(2);
    ASSERT_TRUE(IsShown(BUBBLE));
    EXPECT_EQ(TextOf(BUBBLE), "100");
    EXPECT_EQ(Pref("RandomRewardBubbleIsActive"), 1);

    // A popup over the home hides it; back at the same count it is no longer due.
    Play("tap storeButton/store\nwait 1");
    EXPECT_FALSE(IsShown(BUBBLE));
    Play("tap close\nwait 1.5");
    EXPECT_FALSE(IsShown(BUBBLE));
    RunAt(3);
    EXPECT_FALSE(IsShown(BUBBLE));
    RunAt(4);
    EXPECT_TRUE(IsShown(BUBBLE));
}

TEST_F(RewardBubbleTest, APopPaysOnceAndTheBubbleReturnsFourGamesLater) {
    RunAt(6);
    ASSERT_TRUE(IsShown(BUBBLE));
    Play("tap rewardBubble/bubble\nwait 0.1");
    Try("tap rewardBubble/bubble");
    Play("wait 1");
    EXPECT_FALSE(IsShown(BUBBLE));
    EXPECT_EQ(Xp(), 100);
    EXPECT_EQ(TakeEvents("video", "RewardBubbleRV").size(), 1u);
    EXPECT_EQ(Pref("RandomRewardBubbleLastAppearLevel"), 6);

    for (int games : {7, 8, 9}) {
        RunAt(games);
        EXPECT_FALSE(IsShown(BUBBLE)) << games;
    }
    RunAt(10);
    EXPECT_TRUE(IsShown(BUBBLE));
}

TEST_F(RewardBubbleTest, AFailedVideoLeavesItFloating) {
    options.channel = "store";
    RunAt(4);
    ASSERT_TRUE(IsShown(BUBBLE));
    Play("ads fail\ntap rewardBubble/bubble\nwait 0.5\ntap full_screen_ad/content/close\nwait 1");
    EXPECT_EQ(TakeEvents("video", "RewardBubbleRV").size(), 1u);
    EXPECT_TRUE(IsShown(BUBBLE));
    EXPECT_EQ(Xp(), 0);
    EXPECT_EQ(Pref("RandomRewardBubbleLastAppearLevel"), nullptr);
}

TEST_F(RewardBubbleTest, SwitchedOffItNeverShows) {
    Configure(R"({"BubbleRewardConfig": {"IsActive": false}})");
    RunAt(8);
    EXPECT_FALSE(IsShown(BUBBLE));
}

} // namespace
} // namespace game
