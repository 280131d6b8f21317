#pragma once

#include "engine/core/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

/// A reading of a calendar and clock, in ticks of 100 ns since 0001-01-01. It saturates at both ends of the
/// years 1 to 9999. Comparing and subtracting look at the reading alone, never at its kind. The present
/// moment and the time zone come from WallClock.
class DateTime {
public:
    /// The earliest date.
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(std::clamp<std::int64_t>(ticks, 0, MAX_TICKS)), _kind(kind) {}

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS); }
    static constexpr DateTime UnixEpoch() {
        return DateTime(719'162 * TimeSpan::TICKS_PER_DAY, DateTimeKind::Utc);
    }
    /// Midnight of that day. Month and day count from 1.
    static DateTime FromDate(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixSeconds(std::int64_t seconds);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1.
    int DayOfYear() const;
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TICKS_PER_DAY); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    // A reading of unspecified kind is taken to be of the other kind than the one asked for.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    std::int64_t ToUnixSeconds() const;

    /// The ticks with the kind in the top two bits. A local time is packed as its UTC instant, and is
    /// negative.
    std::int64_t ToBinary() const;
    /// A value that is no date gives the earliest one.
    static DateTime FromBinary(std::int64_t packed);

    /// The default form, "03/01/2026 12:00:00", with the month first. It drops the kind and parts of a
    /// second.
    std::string ToString() const;
    /// "2026-03-01T12:00:00.0000000", and then "Z" or the local offset, "+01:00", unless the kind is
    /// unspecified.
    std::string ToRoundTripString() const;
    /// Reads both forms; the time, its fraction and its zone may each be left out. "Z" gives a UTC time, an
    /// offset gives that instant as a local time, and anything else is of unspecified kind.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    constexpr DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    constexpr DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    constexpr DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(_ticks + span.Ticks(), _kind); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr bool operator==(DateTime other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(DateTime other) const { return _ticks <=> other._ticks; }

private:
    static constexpr std::int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace engine
