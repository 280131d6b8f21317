#pragma once

#include "engine/core/DateTime.h"
#include "home/daily_rewards/Reward.h"

#include <optional>
#include <vector>

namespace game {

/// The streak of days behind the daily prizes: which day of the week is due today, whether one missed day may
/// be filled, and which week's table is in use. Both calendars share it; `Version` says whose rules hold.
class DailyRewards {
public:
    enum class Version { First, Second };

    static constexpr const char* LAST_DATE = "LASTDATE";
    static constexpr const char* TOTAL_DAYS = "TOTALDAYS";
    static constexpr int WEEK = 7;

    /// `charactersUnlocking` picks the first calendar's own weeks; the second calendar ignores it.
    DailyRewards(Version version, bool charactersUnlocking);

    /// Days between the local calendar dates of two moments, so that 31 December to 1 January is one.
    static int DayDifference(engine::DateTime from, engine::DateTime to);

    /// Reads the streak, marks the days and saves today with the streak.
    void Initialize();
    bool IsRewardAvailable() const;
    void FillMissingDay();
    void ResetStreak();

    std::vector<Reward>& Rewards();
    Reward& PreviousDayReward();
    /// The day due now, if the week holds one.
    Reward* CurrentReward();
    bool IsSecondWeek() const;
    /// The first week, every day collected, for the slide into the second.
    std::vector<Reward> CompletedFirstWeek() const;

    bool IsOneDayMissing = false;
    int totalStreak = 1;
    int possibleStreak = 1;
    /// The streak went into the second week during this visit to the home.
    bool SecondWeekAnimation = false;

private:
    /// The saved date, or nothing when it is absent or unreadable.
    static std::optional<engine::DateTime> LastDate();
    static int SavedStreak();
    void InitializeStreak();
    void InitializeDays();
    void SaveCurrentDate() const;
    void SetSecondWeek(bool value);
    const char* SecondWeekKey() const;

    Version _version;
    bool _charactersUnlocking;
    std::vector<Reward> _weekOne;
    std::vector<Reward> _weekTwo;
    std::vector<Reward> _classic;
};

} // namespace game
