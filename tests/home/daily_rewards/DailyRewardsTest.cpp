/*
 * Checks how the daily calendar picks the day due from two saved values, the date of the last
 * opening and the day reached in the week. The tests write those values first, then build a
 * DailyRewards on top of them and call Initialize, which settles the day due and saves the new
 * opening. Availability is asked before Initialize where both are checked, because the saved date
 * changes there. The last test looks at the prize tables alone.
 */
#include "support/EngineTest.h"

#include "engine/core/WallClock.h"
#include "engine/storage/Preferences.h"
#include "foundation/config/StarRoadConfig.h"
#include "foundation/persistence/SavedDateTime.h"
#include "home/daily_rewards/DailyRewards.h"

#include <algorithm>

namespace {

using namespace engine;
using namespace game;
using Version = DailyRewards::Version;

class DailyStreakTest : public EngineTest {
protected:
    /// The last opening was `days` calendar days ago, at noon, on day `streak` of the week.
    static void LastOpened(int days, int streak) {
        // Noon keeps the date clear of midnight. With `days` 1 this is yesterday 12:00, one
        // calendar day away at any hour of today; with 0 it may lie later than now and still
        // counts as the same day.
        SavedDateTime::Write(DailyRewards::LAST_DATE,
                             DateTime::Today().AddDays(-days) + TimeSpan::FromHours(12));
        // Stored unchecked, so a test can also pass a day outside the week.
        Preferences::SetInt(DailyRewards::TOTAL_DAYS, streak);
    }
    static int Due(DailyRewards& rewards) {
        const Reward* current = rewards.CurrentReward();
        // Days run from 1 to 7, so 0 stands for no current reward.
        return current ? current->day : 0;
    }
};

TEST_F(DailyStreakTest, TheDayDueFollowsTheDaysAway) {
    struct Case {
        int daysAway;
        int streak;
        bool available;
        int due;
        bool gap;
        // The day count stored after Initialize. While a gap is open it stays at the old day: in
        // the row {2, 3} day 5 is due but 3 remains stored until the gap is filled or refused.
        int saved;
    };
    // From day 6, two days on would be day 8, past the seven of the table, so that row offers no
    // gap and stays at 6.
    const Case cases[] = {
        {0, 3, false, 3, false, 3}, // again today: nothing new
        {1, 3, true, 4, false, 4},  // the next day
        {2, 3, true, 5, true, 3},   // one day missed, may be filled
        {2, 6, true, 6, false, 6},  // a missed day late in the week repeats the prize
        {3, 5, false, 1, false, 1}, // too long away: the week starts again, with no prize
        {9, 2, false, 1, false, 1},
    };
    for (const Case& c : cases) {
        // Written anew in every pass, since Initialize in the pass before has already moved the
        // saved date to today.
        LastOpened(c.daysAway, c.streak);
        DailyRewards rewards(Version::First, false);
        EXPECT_EQ(rewards.IsRewardAvailable(), c.available) << c.daysAway << " days after day " << c.streak;
        rewards.Initialize();
        EXPECT_EQ(Due(rewards), c.due) << c.daysAway << " days after day " << c.streak;
        EXPECT_EQ(rewards.IsOneDayMissing, c.gap);
        EXPECT_EQ(Preferences::GetInt(DailyRewards::TOTAL_DAYS), c.saved);
        // Holds for the rows without a prize too: the date moves to today whether or not something
        // was available.
        EXPECT_EQ(DailyRewards::DayDifference(SavedDateTime::Read(DailyRewards::LAST_DATE), DateTime::Now()),
                  0)
            << "the opening is saved";
    }
}

TEST_F(DailyStreakTest, CalendarDatesCountAcrossTheNewYear) {
    const DateTime eve = DateTime::FromDate(2026, 12, 31, DateTimeKind::Local) + TimeSpan::FromHours(23);
    // Two hours after 23:00 is 01:00 on 1 January. The date has changed once, so the answer is 1
    // although far less than 24 hours have passed.
    EXPECT_EQ(DailyRewards::DayDifference(eve, eve + TimeSpan::FromHours(2)), 1);
    EXPECT_EQ(DailyRewards::DayDifference(eve, eve + TimeSpan::FromHours(26)), 2);
    // From 01:00 to 23:00 on one date gives 0 in spite of the 22 hours, and the swapped order
    // below gives a negative count.
    EXPECT_EQ(DailyRewards::DayDifference(eve - TimeSpan::FromHours(22), eve), 0);
    EXPECT_EQ(DailyRewards::DayDifference(eve + TimeSpan::FromHours(2), eve), -1);

    // On the clock itself: from the last evening of the year to the first morning of the next.
    WallClock::Jump(eve - DateTime::Now());
    SavedDateTime::Write(DailyRewards::LAST_DATE, DateTime::Now());
    Preferences::SetInt(DailyRewards::TOTAL_DAYS, 2);
    // 23:00 plus ten hours is 09:00 on 1 January: one date later, so day 2 leads to day 3.
    WallClock::Jump(TimeSpan::FromHours(10));
    DailyRewards rewards(Version::First, false);
    EXPECT_TRUE(rewards.IsRewardAvailable());
    rewards.Initialize();
    EXPECT_EQ(Due(rewards), 3);
}

TEST_F(DailyStreakTest, DamagedSavesReadAsAFirstVisit) {
    // An unreadable date outweighs the stored day: the 4 is disregarded and day 1 is due, with a
    // prize.
    for (const char* date : {"", "yesterday", "-12"}) {
        Preferences::SetString(DailyRewards::LAST_DATE, date);
        Preferences::SetInt(DailyRewards::TOTAL_DAYS, 4);
        DailyRewards rewards(Version::First, false);
        EXPECT_TRUE(rewards.IsRewardAvailable()) << date;
        rewards.Initialize();
        EXPECT_EQ(Due(rewards), 1) << date;
    }
    // Here the date is good and the day lies outside 1 to 7. It is taken as day 1, and one day
    // away makes day 2 due.
    for (int streak : {0, 8, -3}) {
        LastOpened(1, streak);
        DailyRewards rewards(Version::First, false);
        rewards.Initialize();
        EXPECT_EQ(Due(rewards), 2) << "a day " << streak << " counts as day 1";
    }
}

TEST_F(DailyStreakTest, FillingTheGapPaysTheMissedDayThenToday) {
    // Opened on day 3 two days ago: day 4 was missed and today is day 5.
    LastOpened(2, 3);
    DailyRewards rewards(Version::First, false);
    rewards.Initialize();
    ASSERT_TRUE(rewards.IsOneDayMissing);
    rewards.FillMissingDay();
    EXPECT_EQ(rewards.totalStreak, 5);
    EXPECT_EQ(rewards.PreviousDayReward().day, 4);
    // The table is indexed from 0, so entry 3 is day 4, the one just filled.
    EXPECT_EQ(rewards.Rewards()[3].State, DailyRewardState::owned);
    EXPECT_EQ(Due(rewards), 5);
    // Filling is what moves the stored count, from 3 to 5 in one step.
    EXPECT_EQ(Preferences::GetInt(DailyRewards::TOTAL_DAYS), 5);
}

TEST_F(DailyStreakTest, TheWeekAfterTheSeventhDayIsTheSecond) {
    for (Version version : {Version::First, Version::Second}) {
        LastOpened(1, 7);
        DailyRewards rewards(version, true);
        // Copied before Initialize, because Rewards() answers from the second week's table
        // afterwards.
        const int weekOneDay2 = rewards.Rewards()[1].amount;
        rewards.Initialize();
        EXPECT_TRUE(rewards.IsSecondWeek());
        EXPECT_EQ(Due(rewards), 1);
        EXPECT_NE(rewards.Rewards()[1].amount, weekOneDay2) << "the second week has its own table";
        EXPECT_EQ(rewards.SecondWeekAnimation, version == Version::Second);
    }
}

TEST_F(DailyStreakTest, OnlyTheSecondCalendarLeavesItsSecondWeek) {
    // A long absence, and a refused gap, both go back to the first week.
    for (int daysAway : {4, 2}) {
        // The two calendars keep their week under separate keys; this one belongs to the second,
        // the longer one below to the first.
        Preferences::SetInt("secondWeek", 1);
        LastOpened(daysAway, 3);
        DailyRewards rewards(Version::Second, false);
        rewards.Initialize();
        // True for two days away only. Four days away restart the week inside Initialize, while
        // two leave a gap that ResetStreak refuses.
        if (rewards.IsOneDayMissing) {
            rewards.ResetStreak();
        }
        EXPECT_FALSE(rewards.IsSecondWeek()) << daysAway;
        EXPECT_EQ(Due(rewards), 1);
    }
    Preferences::SetInt("charactersUnlocking.secondWeek", 1);
    LastOpened(4, 3);
    DailyRewards first(Version::First, true);
    first.Initialize();
    EXPECT_TRUE(first.IsSecondWeek()) << "the first calendar never goes back";
}

TEST_F(DailyStreakTest, EveryTableStartsWithXpAndGivesOnlyLaterCharacters) {
    const StarRoadConfig config;
    // The number of star road characters, used below as the upper bound for a skin's index.
    const auto road = std::ranges::count(config.Characters().value, CharacterCategory::StarRoad,
                                         &CharacterV2Data::category);
    for (auto table : {RewardTables::Classic(), RewardTables::CharactersUnlockingWeekOne(),
                       RewardTables::CharactersUnlockingWeekTwo(), RewardTables::SecondVersionFirstWeek(),
                       RewardTables::SecondVersionSecondWeek()}) {
        // Stops the test here if the size is wrong, since the next line reads the first entry.
        ASSERT_EQ(table.size(), 7u);
        EXPECT_GE(table[0].amount, 5);
        for (size_t i = 0; i < table.size(); ++i) {
            // Day and position must agree, as the tests above look up day n at index n - 1.
            EXPECT_EQ(table[i].day, static_cast<int>(i) + 1);
            if (table[i].IsSkin()) {
                // A skin prize must have an index from 13 up to one less than the road's count.
                EXPECT_GT(table[i].character, 12);
                EXPECT_LT(table[i].character, road) << "a character of the star road";
            }
        }
    }
}

} // namespace
