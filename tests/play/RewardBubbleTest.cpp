/*
 * Boots the home at chosen game counts and checks when the reward bubble shows, what popping it
 * pays, where its XP flies from and where it drifts. RunAt restarts the game with a new count
 * while the profile carries over, so a test can walk through the schedule run by run. Positions
 * come from the widget list of the ui command, sampled in small time steps.
 */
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
        // A boot of its own for each count. Preferences survive Quit, and that is how the bubble
        // remembers its last appearance.
        Quit();
        Play(fmt::format("games {}\nhome\nwait 1.5", games));
    }
    int Xp() {
        // The key is missing until the first XP is paid, and that counts as 0.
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
    // Seen at 2 and not popped, it skips 3 and is due again at 4.
    RunAt(3);
    EXPECT_FALSE(IsShown(BUBBLE));
    RunAt(4);
    EXPECT_TRUE(IsShown(BUBBLE));
}

TEST_F(RewardBubbleTest, APopPaysOnceAndTheBubbleReturnsFourGamesLater) {
    RunAt(6);
    ASSERT_TRUE(IsShown(BUBBLE));
    Play("tap rewardBubble/bubble\nwait 0.1");
    // The bubble may have burst already, so this second tap is allowed to miss.
    Try("tap rewardBubble/bubble");
    Play("wait 1");
    EXPECT_FALSE(IsShown(BUBBLE));
    EXPECT_EQ(Xp(), 100);
    EXPECT_EQ(TakeEvents("video", "RewardBubbleRV").size(), 1u);
    // The count of the pop is saved, and the next bubble is due four games after it: 6 and 4 make
    // 10, with 7, 8 and 9 left out.
    EXPECT_EQ(Pref("RandomRewardBubbleLastAppearLevel"), 6);

    for (int games : {7, 8, 9}) {
        RunAt(games);
        EXPECT_FALSE(IsShown(BUBBLE)) << games;
    }
    RunAt(10);
    EXPECT_TRUE(IsShown(BUBBLE));
}

/// The middle of the widgets shown whose name is exactly `name`, on the screen; none when there are none.
std::optional<std::pair<float, float>> MiddleOf(const game::drive::Json& ui, std::string_view name) {
    float x = 0;
    float y = 0;
    int count = 0;
    for (const auto& widget : ui["widgets"]) {
        const std::string path = widget["path"];
        // The slash before the name keeps out widgets whose names merely end the same way.
        if (path == name || path.ends_with(fmt::format("/{}", name))) {
            const auto& rect = widget["rect"];
            x += rect[0].get<float>() + rect[2].get<float>() / 2;
            y += rect[1].get<float>() + rect[3].get<float>() / 2;
            ++count;
        }
    }
    // The average of the centres: two coins centred at x 100 and 140 give 120. With no match
    // nothing is divided.
    return count ? std::optional(std::pair{x / count, y / count}) : std::nullopt;
}

TEST_F(RewardBubbleTest, ItsXpFliesFromWhereItBurst) {
    struct Case {
        const char* configuration;
        /// The rank buttons of the characters fly it themselves; without them the bubble does.
        const char* token;
        /// Due again four games after the last pop.
        int games;
        /// Where they land, when the test knows it.
        const char* target;
    };
    // Both cases share one profile. The pop at 6 sets the date for the second case, so its count
    // must be 10.
    for (const Case c :
         {Case{R"({"CharactersUnlockingConfig": {"IsActive": true, "FirstTimeAppearance": 2}})",
               "xpFlight/coin", 6, nullptr},
          {R"({"CharactersUnlockingConfig": {"IsActive": false},
                              "MainMenuV2Config": {"IsEnabled": false}})",
           "bubbleFlight/coin", 10, "rank/bar/medal"}}) {
        Configure(R"({"StarRoadConfig": {"IsEnabled": false}})");
        Configure(c.configuration);
        RunAt(c.games);
        // Measured before the tap, since the bubble is gone once it has burst.
        const auto bubble = MiddleOf(Play("ui"), "rewardBubble/bubble");
        ASSERT_TRUE(bubble) << c.token;
        Play("tap rewardBubble/bubble");
        std::optional<std::pair<float, float>> tokens;
        // Up to 60 looks of 0.05 s, 3 s in all, and it stops at the first sight of the coins,
        // while they are still near their start.
        for (int step = 0; step < 60 && !tokens; ++step) {
            tokens = MiddleOf(Play("wait 0.05\nui"), c.token);
        }
        ASSERT_TRUE(tokens) << c.token;
        // They scatter about their start before they fly, by less than a bubble's width.
        EXPECT_NEAR(tokens->first, bubble->first, 64) << c.token;
        EXPECT_NEAR(tokens->second, bubble->second, 64) << c.token;
        // The last of them, as they land.
        std::optional<std::pair<float, float>> last = tokens;
        for (int step = 0; step < 60 && tokens; ++step) {
            // exchange hands the previous position to `last` and puts the new one in `tokens`.
            // When the coins are gone `tokens` is empty and `last` still holds where they were
            // seen one step earlier.
            last = std::exchange(tokens, MiddleOf(Play("wait 0.05\nui"), c.token));
        }
        EXPECT_FALSE(tokens) << c.token << " have all landed";
        // The flight to the rank buttons gives no landing widget to compare with, so just its
        // start and end are checked.
        if (c.target) {
            const auto target = MiddleOf(Play("ui"), c.target);
            ASSERT_TRUE(target);
            EXPECT_NEAR(last->first, target->first, 64) << c.token;
            EXPECT_NEAR(last->second, target->second, 64) << c.token;
        }
    }
}

TEST_F(RewardBubbleTest, ItNeverDriftsOverASideButton) {
    for (const char* home :
         {R"({"MainMenuV2Config": {"IsEnabled": true}})", R"({"MainMenuV2Config": {"IsEnabled": false}})"}) {
        Configure(home);
        // Nothing is popped in the first home, so the bubble is due at 4 in the second one too.
        RunAt(4);
        // A minute of drifting, in quarters of a second.
        for (int step = 0; step < 240; ++step) {
            const Json ui = Play("wait 0.25\nui");
            const auto bubble = std::ranges::find_if(ui["widgets"], [](const Json& widget) {
                return widget["path"].get<std::string>().ends_with("rewardBubble/bubble") &&
                       widget["tappable"];
            });
            // The bubble has to be there and tappable at each look; otherwise the comparison below
            // would have nothing to compare.
            ASSERT_NE(bubble, ui["widgets"].end()) << home;
            const auto& b = (*bubble)["rect"];
            for (const auto& widget : ui["widgets"]) {
                const std::string path = widget["path"];
                if (widget["tappable"] && path.find("/side") != std::string::npos) {
                    const auto& r = widget["rect"];
                    // Two rectangles are apart when one ends before the other begins on either
                    // axis, and touching edges count as apart. A bubble from x 100 with width 60
                    // ends at 160 and clears a button that starts there.
                    const bool apart = b[0].get<int>() + b[2].get<int>() <= r[0].get<int>() ||
                                       r[0].get<int>() + r[2].get<int>() <= b[0].get<int>() ||
                                       b[1].get<int>() + b[3].get<int>() <= r[1].get<int>() ||
                                       r[1].get<int>() + r[3].get<int>() <= b[1].get<int>();
                    EXPECT_TRUE(apart) << home << ": over " << path << " after " << step * 0.25 << " s";
                }
            }
        }
    }
}

TEST_F(RewardBubbleTest, AFailedVideoLeavesItFloating) {
    options.channel = "store";
    RunAt(4);
    ASSERT_TRUE(IsShown(BUBBLE));
    // The failed video is an ad on the whole screen that has to be closed before the home can be
    // seen again.
    Play("ads fail\ntap rewardBubble/bubble\nwait 0.5\ntap full_screen_ad/content/close\nwait 1");
    EXPECT_EQ(TakeEvents("video", "RewardBubbleRV").size(), 1u);
    EXPECT_TRUE(IsShown(BUBBLE));
    EXPECT_EQ(Xp(), 0);
    // No appearance is recorded without a payment, so the bubble stays due.
    EXPECT_EQ(Pref("RandomRewardBubbleLastAppearLevel"), nullptr);
}

TEST_F(RewardBubbleTest, SwitchedOffItNeverShows) {
    Configure(R"({"BubbleRewardConfig": {"IsActive": false}})");
    // At 8 games a fresh profile would be well past the first bubbles, so the switch is what keeps
    // it away.
    RunAt(8);
    EXPECT_FALSE(IsShown(BUBBLE));
}

} // namespace
} // namespace game
