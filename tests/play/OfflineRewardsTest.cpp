/*
 * Checks the XP paid for hours spent away, first as plain arithmetic and then through the popup on
 * the home. BootAway saves a last time before the home comes up, and the home reckons the reward
 * from it and the driver's clock. The tests then leave by claim, cross or double and read the XP,
 * which must grow once whatever else is tapped.
 */
#include "play/PlayTest.h"

#include "engine/core/DateTime.h"
#include "home/offline/OfflineRewards.h"

#include <fmt/format.h>

namespace game {
namespace {

using engine::DateTime;
using engine::TimeSpan;

TEST(OfflineRewardsReward, PaysTenAnHourForWholeHoursOnly) {
    const DateTime now = *DateTime::Parse("03/01/2026 12:00:00");
    struct Case {
        double hoursAway;
        int reward;
    };
    // Hours are cut towards zero before they are multiplied: 2 h 59 min pays 20 and 49.5 h pays
    // 490. A time in the future gives a negative amount, -3.5 h becoming -30 and not -40.
    for (const Case c : {Case{2 + 59.0 / 60, 20}, {0.99, 0}, {1, 10}, {49.5, 490}, {-3.5, -30}}) {
        EXPECT_EQ(OfflineRewards::RewardFor(now - TimeSpan::FromHours(c.hoursAway), now, 10), c.reward)
            << c.hoursAway << " h";
    }
}

/// The driver's clock starts at noon, 1 March 2026, in UTC.
class OfflineRewardsTest : public PlayTest {
protected:
    static constexpr const char* LAST_SAVE = "L}";
    static constexpr const char* AMOUNT = "offlineRewards/canvas/popup/card/amount";
    /// The second home's rank counts its XP as the star road's crowns.
    static constexpr const char* XP = "Kavrin.Opti.starRoadCrowns";

    // The second special offer is switched off because it would open over the home after a match.
    OfflineRewardsTest() {
        Configure(R"({"GeneralConfig": {"IsOfflineEarningsEnabled": true},
                      "SpecialOfferV2Config": {"IsActive": false},
                      "GameDurationConfig": {"GameDurationInSeconds": 1}})");
    }

    /// Boots with the profile last saved that long before the driver's start.
    void BootAway(std::string_view lastSave) {
        // The time must be set before the home is reached, where it is read. The inner quotes make
        // it a JSON string.
        Play(fmt::format("set {} \"{}\"\ngames 3\nuntil Home\nwait 1", LAST_SAVE, lastSave));
    }

    int Xp() {
        // The key does not exist until XP is first paid, so null counts as 0.
        const Json xp = Pref(XP);
        return xp.is_null() ? 0 : xp.get<int>();
    }
};

TEST_F(OfflineRewardsTest, ClaimPaysTheWholeHoursOnceEvenWhenTappedAgainDuringTheClose) {
    // From 09:01 to noon is 2 h 59 min, two whole hours at 10 each.
    BootAway("03/01/2026 09:01:00");
    ASSERT_TRUE(IsShown(AMOUNT));
    EXPECT_EQ(TextOf(AMOUNT), "20");
    const std::string saved = Pref(LAST_SAVE).get<std::string>();
    EXPECT_NE(saved, "03/01/2026 09:01:00") << "the time base moves as it is reckoned";

    Play("tap claim\nwait 0.1");
    // Try, because the closing popup may refuse the tap; only the XP afterwards matters.
    Try("tap claim");
    Try("tap double");
    Play("wait 1");
    EXPECT_EQ(Xp(), 20);
    EXPECT_FALSE(IsShown(AMOUNT));
    EXPECT_TRUE(IsShown("play"));
}

TEST_F(OfflineRewardsTest, ItsCrossIsTheFreeWayAndTakesTheSingleAmount) {
    BootAway("03/01/2026 09:01:00");
    ASSERT_TRUE(IsShown(AMOUNT));
    // A scripted player gets past it on the way to a match, as a player who closes it does.
    Play("match Timer City");
    EXPECT_EQ(Xp(), 20);
    EXPECT_TRUE(TakeEvents("video").empty());
}

TEST_F(OfflineRewardsTest, DoublingPaysTwiceOnce) {
    BootAway("03/01/2026 09:01:00");
    Play("tap double\nwait 1");
    EXPECT_EQ(Xp(), 40);
    EXPECT_EQ(TakeEvents("video", "double_mfzs").size(), 1u);
    Try("tap double");
    Play("wait 1");
    EXPECT_EQ(Xp(), 40);
    EXPECT_TRUE(TakeEvents("video").empty());
}

TEST_F(OfflineRewardsTest, TapsWhileASlowDoublingVideoPlaysPayNothingMore) {
    BootAway("03/01/2026 09:01:00");
    // The video takes two seconds, so the taps half a second in land while it is still playing.
    Play("ads slow 2\ntap double\nwait 0.5");
    for (const char* tap : {"tap close", "tap claim", "tap double"}) {
        Try(tap);
    }
    Play("wait 3");
    EXPECT_EQ(Xp(), 40);
    EXPECT_EQ(TakeEvents("video", "double_mfzs").size(), 1u);
    EXPECT_FALSE(IsShown(AMOUNT));
}

TEST_F(OfflineRewardsTest, AFailedDoublingVideoPaysTheSingleAmountAndCloses) {
    options.channel = "store";
    // Four and a half hours make a single amount of 40; a doubling paid by mistake would give 80.
    BootAway("03/01/2026 07:30:00");
    Play("ads fail\ntap double\nwait 0.5\ntap full_screen_ad/content/close\nwait 1");
    EXPECT_EQ(TakeEvents("video", "double_mfzs").size(), 1u);
    EXPECT_EQ(Xp(), 40) << "the four whole hours";
    EXPECT_FALSE(IsShown(AMOUNT));
}

TEST_F(OfflineRewardsTest, NothingOpensUnderAnHourInTheFutureOrFromAnUnreadableTime) {
    // 59 minutes away, then three hours in the future, where the sum would be negative.
    for (const char* lastSave : {"03/01/2026 11:01:00", "03/01/2026 15:00:00"}) {
        BootAway(lastSave);
        EXPECT_FALSE(IsShown(AMOUNT)) << lastSave;
        EXPECT_TRUE(IsShown("play"));
        Quit();
    }
    BootAway("1 mars 2026 09:00");
    EXPECT_FALSE(IsShown(AMOUNT));
    EXPECT_EQ(Xp(), 0);
}

TEST_F(OfflineRewardsTest, ComingHomeAgainPaysOnlyTheHoursSinceTheClaimAndNothingAfterAMatch) {
    BootAway("03/01/2026 06:00:00");
    Play("tap claim\nwait 1");
    ASSERT_EQ(Xp(), 60);

    // As the home starts again without a match, from another scene of the run.
    Play("clock 7500");
    OfflineRewards::Instance->Initialize();
    Play("wait 1");
    EXPECT_EQ(TextOf(AMOUNT), "20") << "the two hours since the claim";
    Play("tap claim\nwait 1");
    EXPECT_EQ(Xp(), 80);

    // Two more hours would be worth 20, but a home reached from a match opens no popup.
    Play("clock 7200\nmatch Timer City\nfinish\nhome\nwait 1");
    EXPECT_FALSE(IsShown(AMOUNT)) << "a match has been played";
}

TEST_F(OfflineRewardsTest, SwitchedOffItNeverOpens) {
    Configure(R"({"GeneralConfig": {"IsOfflineEarningsEnabled": false}})");
    BootAway("02/20/2026 09:00:00");
    EXPECT_FALSE(IsShown(AMOUNT));
    // The saved time stays as it was, unlike in the claim test, where reckoning moves it.
    EXPECT_EQ(Pref(LAST_SAVE), "02/20/2026 09:00:00") << "nothing reckoned";
}

} // namespace
} // namespace game
