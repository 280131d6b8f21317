#pragma once

#include <span>
#include <string>

namespace game {

enum class DailyRewardState { current, notOwned, owned };

/// One day of a week of daily prizes: an XP amount, or a skin when the amount is 0 or less.
struct Reward {
    int day = 1;
    int amount = 0;
    /// For a skin prize: its place in the star road's list of characters. Past the thirteenth, none is won
    /// by rank, so the prize is new to the player and shows on the road.
    int character = -1;
    /// What the cell shows when the prize is a skin, or for the XP.
    std::string icon;
    DailyRewardState State = DailyRewardState::notOwned;
    /// Set by the doubling video; used up when the prize is paid.
    bool DoubleAmount = false;

    bool IsSkin() const { return amount <= 0; }
};

/// The authored weeks, seven days each, day n at index n - 1.
struct RewardTables {
    static std::span<const Reward> Classic();
    static std::span<const Reward> CharactersUnlockingWeekOne();
    static std::span<const Reward> CharactersUnlockingWeekTwo();
    static std::span<const Reward> SecondVersionFirstWeek();
    static std::span<const Reward> SecondVersionSecondWeek();
};

} // namespace game
