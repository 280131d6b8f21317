/*
 * Works the achievements panel from the home as a player would, with Play scripts and lookups of
 * what is on the screen. Start sets saved counters and runs on to the home, where completed
 * achievements are announced; OpenPanel waits for those banners to go and taps the button. The
 * effect of a claim is then read from the order of the rows, the XP and the saved values that
 * begin with c*. Tests that need other settings quit the game before they change them and start
 * again.
 */
#include "play/PlayTest.h"

#include "engine/ui/Inspection.h"
#include "foundation/profile/PlayerData.h"
#include "home/HomeManager.h"
#include "match/flow/hud/UISkinNotification.h"
#include "progression/achievements/AchievementUI.h"
#include "progression/achievements/AchievementsPanel.h"
#include "progression/achievements/ListedAchievement.h"

#include <fmt/format.h>

namespace game {
namespace {

class AchievementsPanelTest : public PlayTest {
protected:
    static constexpr const char* ON = R"({"GeneralConfig": {"IsAchievementsEnabled": true}})";
    // From the top of one row to the top of the next: its height and the gap below it, 122 units.
    static constexpr int STEP = static_cast<int>(AchievementUI::HEIGHT + AchievementsPanel::SPACING);

    AchievementsPanelTest() {
        ConfigureFrom("classic.json");
        Configure(ON);
    }

    // Needs a home with the achievements switched on; with the switch off Instance is empty, as
    // the last test checks.
    static AchievementsPanel& Panel() { return *AchievementsPanel::Instance; }
    static const AchievementsHomeButton& Button() {
        return *HomeManager::Instance->references.achievementsPanel->Get<AchievementsHomeButton>();
    }

    /// The rows top to bottom, by id.
    static std::vector<std::string> Rows() {
        // Taken from the order of Items() and not from where the rows stand on the screen, which
        // is what TopOf tells.
        std::vector<std::string> ids;
        for (const auto& item : Panel().Items()) {
            ids.push_back(item->Achievement().Id());
        }
        return ids;
    }

    /// Of the row's top edge on the screen, in pixels.
    static float TopOf(const std::string& id) { return engine::ui::FindWidget(id + "/card").value().rect.y; }

    /// Lifetime counters that complete these achievements, then the home.
    void Start(std::string_view counters) { Play(fmt::format("{}\nuntil Home\nwait 2", counters)); }

    /// Once the banners of what the home has just found complete are gone from over the button.
    void OpenPanel() {
        // Waits 100 times 0.2 s at most, so a banner that never goes makes the test fail after 20
        // s of game time instead of hanging.
        for (int wait = 0; wait < 100 && UISkinNotification::Instance->IsShowingNotification(); ++wait) {
            Play("wait 0.2");
        }
        // It is done before it has slid away.
        Play("wait 1\ntap achievements\nwait 0.6");
    }
};

TEST_F(AchievementsPanelTest, WithNothingCompleteItOpensEmptyInEitherHomeAndTheBadgeStaysHidden) {
    for (const char* home :
         {R"({"MainMenuV2Config": {"IsEnabled": false}})", R"({"MainMenuV2Config": {"IsEnabled": true}})"}) {
        Quit();
        Configure(home);
        Start("games 6");
        ASSERT_TRUE(IsShown("sideRight/achievementsButton/achievements")) << home;
        EXPECT_FALSE(Button().IsBadgeShown()) << home;
        OpenPanel();
        EXPECT_TRUE(Panel().Items().empty()) << home;
        EXPECT_TRUE(IsShown("achievementsPanel/sheet/aboveBanner/body/empty/text")) << home;
        // The button leaves while the panel is open and has to be back once it is closed.
        EXPECT_FALSE(Button().IsIn()) << home;
        Play("tap close\nwait 0.6");
        EXPECT_FALSE(Panel().IsShown()) << home;
        EXPECT_TRUE(Button().IsIn()) << home;
        EXPECT_EQ(Play("state")["state"], "Home") << home;
    }
}

TEST_F(AchievementsPanelTest, EachCompletedAchievementPaysItsXpOnceAndTheBadgeGoesWithTheLast) {
    // Completes AchGames0 and AchUsePowerUp0 through their counters. AchEatCar0 is stored as
    // already complete and, by its c* value, already claimed, so it is listed last and without a
    // claim button.
    Start("set a+4 5\nset a+21 3\nset a+7 100\nset AchEatCar0_v \"x\"\nset c*AchEatCar0 1");
    EXPECT_TRUE(Button().IsBadgeShown());
    OpenPanel();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"AchGames0", "AchUsePowerUp0", "AchEatCar0"}))
        << "what is left to claim first, in the list's order";
    EXPECT_FALSE(IsShown("AchEatCar0/claim"));
    EXPECT_TRUE(IsShown("AchEatCar0/claimed/text"));
    EXPECT_EQ(TextOf("AchGames0/reward"), "20pts");
    EXPECT_EQ(TextOf("AchGames0/row/texts/progress/bar/label"), "5 / 5");

    const int xp = PlayerData::Instance().xp;
    // Two quick taps may pay only once: the XP below has grown by 20, the reward written on the
    // row, and not by 40.
    DoubleTap("AchGames0/claim");
    Play("wait 0.2");
    EXPECT_TRUE(IsShown("achievementsPanel/sheet/confetti"));
    Play("tap AchUsePowerUp0/claim");
    EXPECT_EQ(Pref("c*AchUsePowerUp0"), nullptr) << "a tap on a row on its way to its place is lost";
    Play("wait 2");
    EXPECT_FALSE(IsShown("achievementsPanel/sheet/confetti"));
    EXPECT_EQ(PlayerData::Instance().xp, xp + 20);
    EXPECT_EQ(Pref("c*AchGames0"), 1);
    // The claimed row has gone under the one still to claim, but stays above AchEatCar0, which was
    // claimed earlier.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"AchUsePowerUp0", "AchGames0", "AchEatCar0"}));
    EXPECT_TRUE(Button().IsBadgeShown()) << "one is still to claim";

    Play("tap AchUsePowerUp0/claim\nwait 1.5");
    EXPECT_EQ(PlayerData::Instance().xp, xp + 40);
    EXPECT_FALSE(Button().IsBadgeShown());
    // The XP made a new rank, which the home announces once the panel is out of its way.
    Play("tap close\nwait 0.6\ntap continue\nwait 0.6");
    OpenPanel();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"AchGames0", "AchEatCar0", "AchUsePowerUp0"}))
        << "reopened, it lists each one once, the claimed ones in the list's order";
    EXPECT_FALSE(IsShown("AchGames0/claim"));

    Quit();
    // Started again with no new counters: the claims have to be known from the save, or the badge
    // would come back.
    Start("");
    EXPECT_FALSE(Button().IsBadgeShown());
    EXPECT_EQ(PlayerData::Instance().xp, xp + 40);
}

TEST_F(AchievementsPanelTest, AClaimedRowSlidesUnderTheOthersEvenlyWhenFarAndEasedWhenNear) {
    // Five, and the sixth for having five.
    Start("set a+4 30\nset a+21 20\nset a+10 2500");
    OpenPanel();
    ASSERT_EQ(Rows().size(), 6u);
    ASSERT_EQ(Rows().front(), "AchGames0");
    const std::string last = Rows().back();
    const float claimedFrom = TopOf("AchGames0");
    const float lastFrom = TopOf(last);
    // Half of the 1.19 s, so the claimed row should be halfway, at 305 of 610 units. The last row
    // is 85% through its 0.7 s, where the circle has covered sqrt(1 - 0.15 * 0.15), about 0.99 of
    // its step; the tolerance of 4 takes in the rest.
    Play("tap AchGames0/claim\nwait 0.595");
    // Five steps, 610 units, take 1.19 s evenly; the row below it rises one step in 0.7 s, out of a circle.
    EXPECT_NEAR(TopOf("AchGames0") - claimedFrom, 5 * STEP / 2, 12);
    EXPECT_NEAR(lastFrom - TopOf(last), STEP, 4);
    // 1.295 s after the tap both moves are over, and the claimed row stands exactly where the last
    // one stood.
    Play("wait 0.7");
    EXPECT_FLOAT_EQ(TopOf("AchGames0"), lastFrom);
    EXPECT_EQ(Rows().back(), "AchGames0");
    // Six steps less one gap, as no row follows the last.
    EXPECT_EQ(Panel().ListHeight(), 6 * STEP - AchievementsPanel::SPACING);
}

TEST_F(AchievementsPanelTest, WithTheSwitchOffThereIsNoPanel) {
    Quit();
    Configure(R"({"GeneralConfig": {"IsAchievementsEnabled": false}})");
    // The counter is enough to complete AchGames0, as in the tests above, so the button is missing
    // because of the switch and not for want of something to claim.
    Start("set a+4 5\ngames 6");
    EXPECT_FALSE(IsShown("achievements"));
    EXPECT_FALSE(AchievementsPanel::Instance);
}

} // namespace
} // namespace game
