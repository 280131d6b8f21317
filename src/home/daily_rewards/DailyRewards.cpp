/*
 * Works out the streak from the saved date and day number, then marks the rows of the table in use
 * as owned, current or not owned. Initialize writes today's date back, so a second call on the
 * same day finds zero days passed and leaves the streak as it is. FillMissingDay and ResetStreak
 * save a new streak before they run Initialize again, because it reads the streak from storage.
 * Both versions share the date and the day number, while the second-week flag has a key for each.
 */
#include "home/daily_rewards/DailyRewards.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "foundation/persistence/SavedDateTime.h"

namespace game {

using namespace engine;

namespace {

std::vector<Reward> Copy(std::span<const Reward> table) {
    return {table.begin(), table.end()};
}

} // namespace

DailyRewards::DailyRewards(Version version, bool charactersUnlocking)
    : _version(version), _charactersUnlocking(charactersUnlocking) {
    if (version == Version::Second) {
        _weekOne = Copy(RewardTables::SecondVersionFirstWeek());
        _weekTwo = Copy(RewardTables::SecondVersionSecondWeek());
    } else {
        _weekOne = Copy(RewardTables::CharactersUnlockingWeekOne());
        _weekTwo = Copy(RewardTables::CharactersUnlockingWeekTwo());
        _classic = Copy(RewardTables::Classic());
    }
}

int DailyRewards::DayDifference(DateTime from, DateTime to) {
    // The half day makes the cast round to the nearest whole day instead of cutting down: 0.96
    // gives 1, and -1 gives -1.
    return static_cast<int>((to.Date() - from.Date()).TotalDays() + (to >= from ? 0.5 : -0.5));
}

std::optional<DateTime> DailyRewards::LastDate() {
    if (!Preferences::HasKey(LAST_DATE)) {
        return std::nullopt;
    }
    const DateTime last = SavedDateTime::Read(LAST_DATE);
    return last == DateTime::MinValue() ? std::nullopt : std::optional(last);
}

int DailyRewards::SavedStreak() {
    const int streak = Preferences::GetInt(TOTAL_DAYS, 1);
    if (streak < 1 || streak > WEEK) {
        Log::Warning("The saved day of the daily prizes, {}, is out of the week; it starts again", streak);
        return 1;
    }
    return streak;
}

bool DailyRewards::IsRewardAvailable() const {
    const std::optional<DateTime> last = LastDate();
    if (!last) {
        return true;
    }
    const int days = DayDifference(*last, DateTime::Now());
    return days == 1 || days == 2;
}

void DailyRewards::Initialize() {
    // The order matters: the streak needs the old date, which the save overwrites, and the marks
    // need both streak values.
    InitializeStreak();
    InitializeDays();
    SaveCurrentDate();
}

void DailyRewards::InitializeStreak() {
    const std::optional<DateTime> last = LastDate();
    const int days = last ? DayDifference(*last, DateTime::Now()) : 0;
    totalStreak = last ? SavedStreak() : 1;
    possibleStreak = 0;
    const int count = static_cast<int>(Rewards().size());
    // Saved day 3, opened two days later: 2 + 3 makes day 5 the possible one, with day 4 missed.
    // The streak stays at 3 until FillMissingDay or ResetStreak settles it.
    if (days == 2 && totalStreak < count - 1) {
        possibleStreak = 2;
        IsOneDayMissing = true;
    } else if (days == 1 && ++totalStreak > WEEK) {
        // The condition has already moved the streak on: 3 becomes 4 and skips this branch, while
        // 7 becomes 8 and wraps to day 1 of the second week.
        totalStreak = 1;
        SetSecondWeek(true);
        SecondWeekAnimation = _version == Version::Second;
    } else if (days >= 3) {
        totalStreak = 1;
        if (_version == Version::Second) {
            SetSecondWeek(false);
        }
    }
    possibleStreak += totalStreak;
}

void DailyRewards::InitializeDays() {
    for (Reward& reward : Rewards()) {
        // With streak 3 and possible day 5, days 1 to 3 are owned, 4 is not owned and 5 is
        // current. When both are 4, day 4 is first marked owned and then current.
        if (reward.day <= totalStreak) {
            reward.State = DailyRewardState::owned;
        }
        if (reward.day == possibleStreak || reward.day > totalStreak) {
            reward.State =
                reward.day == possibleStreak ? DailyRewardState::current : DailyRewardState::notOwned;
        }
    }
}

void DailyRewards::SaveCurrentDate() const {
    SavedDateTime::Write(LAST_DATE, DateTime::Now());
    Preferences::SetInt(TOTAL_DAYS, totalStreak);
}

void DailyRewards::FillMissingDay() {
    totalStreak = possibleStreak;
    SaveCurrentDate();
    Initialize();
}

void DailyRewards::ResetStreak() {
    if (_version == Version::Second) {
        SetSecondWeek(false);
    }
    totalStreak = 1;
    possibleStreak = 1;
    SaveCurrentDate();
    Initialize();
}

const char* DailyRewards::SecondWeekKey() const {
    return _version == Version::Second ? "secondWeek" : "charactersUnlocking.secondWeek";
}

bool DailyRewards::IsSecondWeek() const {
    return Preferences::GetInt(SecondWeekKey()) == 1;
}

void DailyRewards::SetSecondWeek(bool value) {
    Preferences::SetInt(SecondWeekKey(), value ? 1 : 0);
}

// The choice depends on the saved week flag, so a reference taken before the flag changes can
// point into the other table.
std::vector<Reward>& DailyRewards::Rewards() {
    if (_version == Version::First && !_charactersUnlocking) {
        return _classic;
    }
    return IsSecondWeek() ? _weekTwo : _weekOne;
}

Reward& DailyRewards::PreviousDayReward() {
    // Days count from 1 and indexes from 0: for possible day 5, index 3 is day 4.
    return Rewards()[static_cast<size_t>(std::max(possibleStreak - 2, 0))];
}

Reward* DailyRewards::CurrentReward() {
    for (Reward& reward : Rewards()) {
        if (reward.State == DailyRewardState::current) {
            return &reward;
        }
    }
    return nullptr;
}

std::vector<Reward> DailyRewards::CompletedFirstWeek() const {
    std::vector<Reward> week = _weekOne;
    for (Reward& reward : week) {
        reward.State = DailyRewardState::owned;
    }
    return week;
}

} // namespace game
