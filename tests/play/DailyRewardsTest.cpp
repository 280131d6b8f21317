#include "play/PlayTest.h"

#include "foundation/profile/PlayerData.h"
#include "home/daily_rewards/Reward.h"

namespace {

using namespace engine;
using namespace game;

/// The second calendar, as everything.json runs it once switched on, day after day on the driver's clock.
class DailyRewardsTest : public PlayTest {
protected:
    DailyRewardsTest() {
        ConfigureFrom("everything.json");
        // The hours away would pay in a popup of their own, with a claim of its own.
        Configure(R"({"GeneralConfig": {"IsDailyReward2Enabled": true, "IsOfflineEarningsEnabled": false}})");
    }

    /// Starts the game on that day at noon, and lets the home open what it opens.
    void StartOn(DateTime day) {
        options.now = day + TimeSpan::FromHours(12);
        Play("wait 3");
    }
    int Xp() {
        const Json xp = Pref("c");
        return xp.is_null() ? 0 : xp.get<int>();
    }
    /// Takes today's prize, then leaves the calendar; gives the XP it paid.
    int Claim() {
        const int before = Xp();
        WaitFor("claim");
        Play("tap claim\nwait 1.5");
        WaitFor("calendar/card/close");
        Play("tap calendar/card/close\nwait 0.5");
        return Xp() - before;
    }

    static inline const DateTime FIRST_DAY = DateTime::FromDate(2026, 3, 1, DateTimeKind::Local);
};

TEST_F(DailyRewardsTest, SevenDaysInARowPayTheSevenPrizesOnceEach) {
    Play("set c 10");
    Quit();
    const auto week = RewardTables::SecondVersionFirstWeek();
    for (int day = 0; day < 7; ++day) {
        StartOn(FIRST_DAY.AddDays(day));
        const Reward& prize = week[static_cast<size_t>(day)];
        EXPECT_EQ(Claim(), prize.IsSkin() ? 0 : prize.amount) << "day " << day + 1;
        EXPECT_EQ(Pref("TOTALDAYS"), day + 1);
        Quit();
        // Again the same day: nothing more is paid, and nothing opens by itself.
        StartOn(FIRST_DAY.AddDays(day) + TimeSpan::FromHours(6));
        EXPECT_FALSE(IsShown("claim")) << "day " << day + 1;
        Quit();
    }
    StartOn(FIRST_DAY.AddDays(7));
    EXPECT_EQ(Claim(), RewardTables::SecondVersionSecondWeek()[0].amount);
    EXPECT_EQ(Pref("secondWeek"), 1);
    // The first week's skin is the star road's seventeenth character, the amongus look, skin 44.
    EXPECT_EQ(Pref("g"), ";44");
    EXPECT_TRUE(game::PlayerData::Instance().IsCharacterUnlocked("amongus"))
        << "owned on the road's screens too";
}

TEST_F(DailyRewardsTest, AMissedDayIsFilledByAVideoAndBothDaysPay) {
    Play("set c 10\nset TOTALDAYS 2");
    Quit();
    StartOn(FIRST_DAY);
    Claim();
    Quit();
    StartOn(FIRST_DAY.AddDays(2));
    WaitFor("fill");
    Play("ads reward\ntap fill\nwait 1");
    const auto week = RewardTables::SecondVersionFirstWeek();
    const int before = Xp();
    WaitFor("claim");
    Play("tap claim\nwait 1.5");
    WaitFor("claim");
    Play("tap claim\nwait 1.5");
    const int paid = (week[1].IsSkin() ? 0 : week[1].amount) + (week[2].IsSkin() ? 0 : week[2].amount);
    EXPECT_EQ(Xp() - before, paid);
    EXPECT_EQ(Pref("TOTALDAYS"), 3);
}

TEST_F(DailyRewardsTest, NewYearsDayFollowsNewYearsEve) {
    Play("set c 10");
    Quit();
    StartOn(DateTime::FromDate(2026, 12, 31, DateTimeKind::Local));
    Claim();
    Quit();
    StartOn(DateTime::FromDate(2027, 1, 1, DateTimeKind::Local));
    EXPECT_EQ(Claim(), RewardTables::SecondVersionFirstWeek()[1].amount);
}

TEST_F(DailyRewardsTest, ARestartDuringAClaimNeitherLosesNorRepeatsThePrize) {
    Play("set c 10");
    Quit();
    StartOn(FIRST_DAY);
    Claim();
    Quit();
    StartOn(FIRST_DAY.AddDays(1));
    WaitFor("claim");
    const int before = Xp();
    Quit(); // before the claim
    StartOn(FIRST_DAY.AddDays(1) + TimeSpan::FromHours(1));
    EXPECT_EQ(Claim(), RewardTables::SecondVersionFirstWeek()[1].amount) << "the prize waits";
    Quit();
    StartOn(FIRST_DAY.AddDays(1) + TimeSpan::FromHours(2));
    EXPECT_FALSE(IsShown("claim")) << "and is paid once";
    EXPECT_EQ(Xp() - before, RewardTables::SecondVersionFirstWeek()[1].amount);
}

TEST_F(DailyRewardsTest, ADoubledPrizeIsPaidOnceForADoubleTap) {
    Play("set c 10");
    Quit();
    StartOn(FIRST_DAY);
    WaitFor("double");
    const int before = Xp();
    DoubleTap("double");
    Play("wait 0.5");
    EXPECT_FALSE(IsShown("double")) << "only the claim is left";
    DoubleTap("claim");
    Play("wait 1.5");
    EXPECT_EQ(Xp() - before, 2 * RewardTables::SecondVersionFirstWeek()[0].amount);
}

} // namespace

namespace {

using namespace game;

/// The first calendar, on by default in the game.
class FirstDailyRewardsTest : public PlayTest {
protected:
    FirstDailyRewardsTest() { Configure(R"({"GeneralConfig": {"IsDailyRewardEnabled": true}})"); }
};

TEST_F(FirstDailyRewardsTest, TheFirstMatchLeadsToTheCalendarAndHomeGetsPastIt) {
    Play("set c 10\ngames 1");
    Quit();
    Play("wait 3");
    EXPECT_EQ(Play("state")["state"], "DailyReward");
    EXPECT_EQ(TextOf("dailyRewards/canvas/rewardPanel/panel/amount"), "5");
    Play("home");
    EXPECT_EQ(Pref("c"), 15) << "leaving the claim window takes the prize";
    EXPECT_EQ(Pref("DailyRewards.Unclaimed"), "");
}

TEST_F(FirstDailyRewardsTest, WithTheDailyMissionsTheCalendarAndItsButtonStandAside) {
    Configure(R"({"DailyMissionsConfig": {"IsEnabled": true}})");
    Play("set c 10\ngames 1");
    Quit();
    Play("wait 3");
    EXPECT_EQ(Play("state")["state"], "Home");
    EXPECT_FALSE(IsShown("dailyRewardsButton"));
}

} // namespace
