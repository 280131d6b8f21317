#include "home/daily_rewards/Reward.h"

#include <array>

namespace game {

namespace {

// XP amounts rise through the week; a skin prize is a character of the star road beyond the first thirteen
// (there are seventeen), which no player owns before it is won.
const std::array<Reward, 7> CLASSIC{{
    {1, 5, -1, "⭐"},
    {2, 10, -1, "⭐"},
    {3, 15, -1, "⭐"},
    {4, 0, 13, "🎁"},
    {5, 25, -1, "⭐"},
    {6, 30, -1, "⭐"},
    {7, 50, -1, "🏆"},
}};

const std::array<Reward, 7> UNLOCKING_WEEK_ONE{{
    {1, 5, -1, "👑"},
    {2, 10, -1, "👑"},
    {3, 15, -1, "👑"},
    {4, 20, -1, "👑"},
    {5, 0, 14, "🎁"},
    {6, 30, -1, "👑"},
    {7, 40, -1, "👑"},
}};

const std::array<Reward, 7> UNLOCKING_WEEK_TWO{{
    {1, 10, -1, "👑"},
    {2, 15, -1, "👑"},
    {3, 20, -1, "👑"},
    {4, 25, -1, "👑"},
    {5, 30, -1, "👑"},
    {6, 0, 15, "🎁"},
    {7, 60, -1, "👑"},
}};

const std::array<Reward, 7> SECOND_FIRST_WEEK{{
    {1, 5, -1, "⭐"},
    {2, 10, -1, "⭐"},
    {3, 0, 16, "🎁"},
    {4, 20, -1, "⭐"},
    {5, 25, -1, "⭐"},
    {6, 30, -1, "⭐"},
    {7, 50, -1, "🏆"},
}};

const std::array<Reward, 7> SECOND_SECOND_WEEK{{
    {1, 10, -1, "⭐"},
    {2, 15, -1, "⭐"},
    {3, 20, -1, "⭐"},
    {4, 25, -1, "⭐"},
    {5, 0, 13, "🎁"},
    {6, 40, -1, "⭐"},
    {7, 75, -1, "🏆"},
}};

} // namespace

std::span<const Reward> RewardTables::Classic() {
    return CLASSIC;
}

std::span<const Reward> RewardTables::CharactersUnlockingWeekOne() {
    return UNLOCKING_WEEK_ONE;
}

std::span<const Reward> RewardTables::CharactersUnlockingWeekTwo() {
    return UNLOCKING_WEEK_TWO;
}

std::span<const Reward> RewardTables::SecondVersionFirstWeek() {
    return SECOND_FIRST_WEEK;
}

std::span<const Reward> RewardTables::SecondVersionSecondWeek() {
    return SECOND_SECOND_WEEK;
}

} // namespace game
