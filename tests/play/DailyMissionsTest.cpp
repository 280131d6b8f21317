/*
 * Drives the daily missions page through the footer: missions are completed by playing or loaded
 * as saved progress, then claimed, waited for or skipped by a video. Checks compare three things:
 * the texts and buttons of the rows, the wallet's balance and the saved progress. The rows' object
 * names are the mission ids, which is how the tests build the paths they tap. The home has to be
 * reached before the page can be opened, and the page has to be open before its rows are read.
 */
#include "play/PlayTest.h"

#include "engine/storage/Record.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/footer/FooterController.h"
#include "progression/daily_missions/DailyMissionView.h"
#include "progression/daily_missions/DailyMissionsController.h"
#include "progression/daily_missions/DailyMissionsPageController.h"

#include <fmt/format.h>

namespace {

using namespace engine;
using namespace game;

/// Coins from 50 to 150 or gems from 5 to 15 a mission, and six hours before a redeemed one is replaced; the
/// missions' tab opens from the second match. Short matches keep the plays quick.
constexpr std::string_view CONFIG = R"({
    "DailyMissionsConfig": {"IsEnabled": true, "FirstTimeAppearance": 2, "MinCoins": 50, "MaxCoins": 150,
                            "MinGems": 5, "MaxGems": 15, "MissionCooldown": 6, "CoinsRounding": 10},
    "GameDurationConfig": {"GameDurationInSeconds": 30}})";

// Where the missions are saved. StartWith() writes it, and the tests compare its content to tell
// whether anything has changed.
constexpr const char* PROGRESS = "Kavrin.Opti.DM.missionprogress";

class DailyMissionsTest : public PlayTest {
protected:
    DailyMissionsTest() {
        Configure(CONFIG);
        // The belly would fly the camera in at the homes between these matches.
        Configure(R"({"GeneralConfig": {"IsBellyEnabled": false}})");
    }

    static DailyMissionsPageController& Page() { return *DailyMissionsPageController::Instance; }
    // The missions are reached by the Stickers button, so their badge is looked for there.
    static bool TabBadge() {
        return FooterController::Instance->Button(FooterButtonType::Stickers).IsNotificationShown();
    }
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const DailyMissionView* row : Page().Rows()) {
            names.push_back(row->Object().Name());
        }
        return names;
    }
    // Gives the first row that is cooling down, or null if there is none. The row belongs to the
    // page, so it is looked up again after a restart.
    static const DailyMissionView* CoolingRow() {
        for (const DailyMissionView* row : Page().Rows()) {
            if (row->IsCoolingDown()) {
                return row;
            }
        }
        return nullptr;
    }
    // A mission may pay coins or gems, so the balance is read in the currency of its own reward.
    static int Balance(const Currency_Data& reward) {
        return CurrencyV2Controller::GetCurrencyAmount(reward.currencyType);
    }

    /// Past the interstitial that a channel with ads shows first.
    void OpenPage(bool interstitial = false) {
        Play("tap footer/Stickers\nwait 1.5");
        if (interstitial) {
            Play("tap full_screen_ad/content/close\nwait 1.5");
        }
        ASSERT_EQ(Play("state")["state"], "DailyMissions");
    }

    /// From the second match, past the home's guard, with these missions saved.
    void StartWith(const std::vector<DailyMissionProgress>& missions) {
        // The progress is stored as a string that contains JSON, so it is encoded twice: ToJson()
        // makes the text, and Json(saved).dump() quotes and escapes it for the command. The list
        // of ids handed out, 0, 2, 4 and 8, matches the missions of the one test that calls this;
        // other ids would need the list changed too.
        const std::string saved = ToJson(DailyMissionProgressContainer{missions});
        // The pool has handed them out already, so their replacements have other ids.
        Play(fmt::format("set {} {}\nset Kavrin.Opti.DM.tutorial 6\nset Kavrin.Opti.DM.done {}\ngames 2\n"
                         "until Home\nwait 2.5",
                         PROGRESS, Json(saved).dump(), Json(R"({"value":[0,2,4,8]})").dump()));
    }

    // The target is fixed at 3. Progress may go beyond it: 5 is completed as well, and the page
    // then shows 3/3.
    static DailyMissionProgress Mission(int id, DailyMissionKey key, int progress, Currency_Data reward) {
        DailyMissionProgress mission{.progress = progress, .target = 3, .reward = reward};
        mission.mission = {.id = id, .key = key, .minTarget = 3, .maxTarget = 3, .title = "赢下 {0} 比赛"};
        mission.completed = progress >= 3;
        return mission;
    }
};

TEST_F(DailyMissionsTest, FivePlaysCompleteTheirMissionWhichPaysOnceAndIsReplacedAfterItsCooldown) {
    Play("games 2\nuntil Home\nwait 2.5");
    OpenPage();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"101", "102", "103", "104"}));
    EXPECT_EQ(TextOf("103/active/row/texts/bar/label"), "0/5");
    EXPECT_EQ(TextOf("103/active/row/texts/title"), "Play 5 games");
    Play("tap close\nwait 0.5");
    // The matches are counted from 0, so the badge is due at 4, after the fifth match, and not
    // earlier.
    for (int match = 0; match < 5; ++match) {
        Play("match Timer City\nfinish\nhome\nwait 2.5");
        EXPECT_EQ(TabBadge(), match == 4) << match;
    }

    Play("tap footer/Stickers\nwait 0.3");
    EXPECT_EQ(TextOf("103/active/row/texts/bar/label"), "0/5")
        << "the count runs from what the page showed last";
    EXPECT_FALSE(IsShown("103/claim"));
    // With the 0.3 seconds before, the page has been open for 1.5 seconds, enough for the count to
    // run up to its end.
    Play("wait 1.2");
    EXPECT_EQ(TextOf("103/active/row/texts/bar/label"), "5/5");
    // Only 0.2 seconds are given here, less than the running count needs, so the claim button
    // shows that the count was skipped.
    Play("tap close\nwait 0.5\ntap footer/Stickers\nwait 0.2");
    EXPECT_TRUE(IsShown("103/claim")) << "a count already shown does not run again";
    // Copied before the claim, because the row is replaced by it and its reward could not be read
    // afterwards. Index 2 is mission 103.
    const DailyMissionProgress reward = Page().Rows()[2]->Mission();
    const int before = Balance(reward.reward);
    DoubleTap("103/claim");
    Play("wait 1.5");
    EXPECT_EQ(Balance(reward.reward), before + reward.reward.quantity) << "a double tap pays once";
    EXPECT_FALSE(TabBadge());
    // The claimed mission leaves no gap: a cooling row takes its place among the four.
    ASSERT_EQ(Page().Rows().size(), 4u);
    const DailyMissionView* waiting = CoolingRow();
    ASSERT_TRUE(waiting);
    EXPECT_FLOAT_EQ(waiting->Object().LocalScale().x, 1)
        << "the claim came before the complete row had swollen, and the swell is not the replacement's";
    const std::string countdown = TextOf(waiting->Object().Name() + "/waiting/row/countdown").value_or("");
    // Six hours less the 1.5 seconds waited is about 5:59:58; the last digit is left open so that
    // a slightly different frame count does not matter.
    EXPECT_TRUE(countdown.starts_with("New mission in 5:59:5")) << countdown;

    // Everything is as it was after a restart.
    const Json saved = Pref(PROGRESS);
    Quit();
    Play("until Home\nwait 2.5");
    EXPECT_EQ(Pref(PROGRESS), saved);
    EXPECT_EQ(Balance(reward.reward), before + reward.reward.quantity);
    OpenPage();
    ASSERT_TRUE(CoolingRow());
    EXPECT_FALSE(IsShown("103"));

    // The clock starts the same moment again, which the first run's five matches had left behind.
    Play("clock 21000\nwait 1.5");
    EXPECT_TRUE(CoolingRow());
    // Together 21000 + 1200 = 22200 seconds, against 21600 in six hours. The 600 seconds to spare
    // cover the time that the first run had played before the claim.
    Play("clock 1200\nwait 1.5");
    EXPECT_FALSE(CoolingRow()) << "the replacement is available once its six hours are over";
    EXPECT_TRUE(IsShown(Page().Rows()[3]->Object().Name() + "/new"));
}

TEST_F(DailyMissionsTest, FreeGemsTakenInTheStoreCompleteTheFirstMission) {
    Play("games 2\nuntil Home\nwait 2.5");
    EXPECT_FALSE(TabBadge());
    Play("tap storeButton/store\nwait 0.8\ntap freeGems/claim\nwait 1.5\ntap close\nwait 1");
    EXPECT_TRUE(TabBadge());
    OpenPage();
    const DailyMissionProgress first = Page().Rows()[0]->Mission();
    EXPECT_EQ(first.mission.id, 101);
    // Read after the store's free gems have been paid, so that only the mission's reward is in the
    // difference.
    const int before = Balance(first.reward);
    Play("tap 101/claim\nwait 1.5");
    EXPECT_EQ(Balance(first.reward), before + first.reward.quantity);
}

TEST_F(DailyMissionsTest, TheBadgeStaysWhileAnotherMissionIsReadyAndAFailedSkipChangesNothing) {
    // This channel shows ads, which is why OpenPage() is told to expect an interstitial.
    options.channel = "store";
    // Missions 0 and 2 are complete, with 3 and 5 of 3; missions 4 and 8 are not, with 1 and 0. So
    // there are exactly two claims, and the badge must outlast the first.
    StartWith({Mission(0, DailyMissionKey::WinGame, 3, {120, CurrencyType::Coins}),
               Mission(2, DailyMissionKey::EatGems, 5, {9, CurrencyType::Gems}),
               Mission(4, DailyMissionKey::EatKeys, 1, {70, CurrencyType::Coins}),
               Mission(8, DailyMissionKey::PlayGame, 0, {60, CurrencyType::Coins})});
    EXPECT_TRUE(TabBadge());
    OpenPage(true);
    EXPECT_EQ(TextOf("2/active/row/texts/bar/label"), "3/3") << "a count past the target shows the target";
    const int coins = CurrencyV2Controller::Coins();
    const int gems = CurrencyV2Controller::Gems();
    Play("tap 0/claim\nwait 1");
    EXPECT_EQ(CurrencyV2Controller::Coins(), coins + 120);
    EXPECT_TRUE(TabBadge()) << "the gems still wait";
    Play("tap 2/claim\nwait 1");
    EXPECT_EQ(CurrencyV2Controller::Gems(), gems + 9);
    EXPECT_FALSE(TabBadge());

    const DailyMissionView* waiting = CoolingRow();
    ASSERT_TRUE(waiting);
    // The name is kept as a string, because a successful skip takes the cooling row away while the
    // path is still needed.
    const std::string skip = waiting->Object().Name() + "/skip";
    const Json saved = Pref(PROGRESS);
    Play(fmt::format("ads fail\ntap {}\nwait 6", skip));
    // Taking the events also removes them, so the count after the next video starts from zero
    // again.
    EXPECT_EQ(TakeEvents("video").size(), 1u);
    EXPECT_EQ(Pref(PROGRESS), saved);
    EXPECT_TRUE(IsShown(skip));

    Play("ads reward\nads slow 2");
    // The slow answer leaves the first video pending when the second tap arrives; without the
    // delay the two taps would not overlap.
    DoubleTap(skip);
    Play("wait 8");
    EXPECT_EQ(TakeEvents("video").size(), 1u) << "the second tap waits for the first video's answer";
    EXPECT_NE(Pref(PROGRESS), saved);
    EXPECT_FALSE(IsShown(skip));
    // Two claims left two rows cooling down and one skip ended one of them. Had the double tap
    // skipped twice, none would be left.
    EXPECT_EQ(std::ranges::count_if(Page().Rows(), &DailyMissionView::IsCoolingDown), 1);
}

} // namespace
