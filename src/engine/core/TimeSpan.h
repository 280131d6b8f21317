/*
 * Holds a duration as a signed 64-bit count of ticks, clamped to a fixed limit so that arithmetic
 * saturates instead of overflowing. The From functions share one helper that scales, clamps and
 * rounds a double, and sums pass through the clamping constructor again. The clock parts truncate
 * toward zero, while the Total functions give the entire span as a fraction of one unit.
 */
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

namespace engine {

/// A length of wall-clock time, in ticks of 100 ns. It saturates at about 11,000 years either way.
class TimeSpan {
public:
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr std::int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(std::clamp(ticks, -LIMIT, LIMIT)) {}

    // NaN gives zero.
    static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, TICKS_PER_MILLISECOND); }
    static constexpr TimeSpan FromSeconds(double count) { return Of(count, TICKS_PER_SECOND); }
    static constexpr TimeSpan FromMinutes(double count) { return Of(count, TICKS_PER_MINUTE); }
    static constexpr TimeSpan FromHours(double count) { return Of(count, TICKS_PER_HOUR); }
    static constexpr TimeSpan FromDays(double count) { return Of(count, TICKS_PER_DAY); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // The parts as a clock shows them; all of them negative in a negative span.
    constexpr int Days() const { return static_cast<int>(_ticks / TICKS_PER_DAY); }
    // What is left after whole days: a span of 25 hours has Days 1 and Hours 1, and one of -25
    // hours has -1 for both.
    constexpr int Hours() const { return static_cast<int>(_ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TICKS_PER_SECOND % 60); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TICKS_PER_DAY; }
    // Divides in floating point, so 90 minutes gives 1.5 here but 1 from Hours.
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TICKS_PER_HOUR; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TICKS_PER_MINUTE; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TICKS_PER_SECOND; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TICKS_PER_MILLISECOND; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    // Each operand is within LIMIT, about 3.46e18 ticks, so the raw sum is at most about 6.92e18
    // and fits in 64 bits before the constructor clamps it.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    /// Longer than the whole calendar, and short enough that no sum overflows.
    static constexpr std::int64_t LIMIT = 4'000'000 * TICKS_PER_DAY;

    static constexpr TimeSpan Of(double count, std::int64_t unit) {
        // The clamp comes before the cast, because converting a double that is out of range to an
        // integer is undefined.
        const double ticks = std::clamp<double>(count * static_cast<double>(unit), -LIMIT, LIMIT);
        // Adds half a tick away from zero before the cast truncates: 2.5 ticks becomes 3 and -2.5
        // becomes -3. Only NaN differs from itself.
        return TimeSpan(ticks == ticks ? static_cast<std::int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)) : 0);
    }

    std::int64_t _ticks = 0;
};

} // namespace engine
