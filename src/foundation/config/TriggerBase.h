#pragma once

namespace game {

/// When an occasional offer may fire. A number of 0 or less switches its own rule off.
struct TriggerBase {
    /// Off lets every query pass.
    bool UseRestrictions = true;

    bool FrequencyRestrictions = false;
    /// Blocked until more than this many days, or hours, have passed since the last firing.
    int DayRate = -1;
    int HourRate = -1;
    /// Blocked whenever the launch count, or the game count, is a multiple of this.
    int SessionRate = -1;
    int GameRate = -1;
    /// Not consulted.
    int MapRate = -1;

    bool UseCaps = true;
    int DayCap = -1;
    /// Not consulted.
    int HourCap = -1;
    int SessionCap = -1;
    int GameCap = 1;

    bool UseConditions = false;
    int LessThanScore = -1;
    int MoreThanScore = -1;
};

} // namespace game
