/*
 * Converts points in time between ticks, calendar dates, Unix seconds, a packed 64-bit form and
 * text. Calendar work goes through std::chrono as a count of days from the Unix epoch, and zone
 * offsets come from WallClock. DateReader parses by consuming text from the left, with one flag
 * that remembers failure, so its steps must run in the order of the text. The kind of a time
 * decides how it is converted, packed and printed.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Parse.h"
#include "engine/core/WallClock.h"

#include <fmt/format.h>

#include <chrono>

namespace engine {
namespace {

namespace chrono = std::chrono;

// The packed form keeps ticks in the low 62 bits. Bit 62 marks UTC and the sign bit marks local
// time.
constexpr std::int64_t UTC_BIT = std::int64_t{1} << 62;
constexpr std::int64_t LOCAL_BIT = INT64_MIN;

chrono::year_month_day CalendarDay(DateTime time) {
    return chrono::sys_days(chrono::days((time.Date() - DateTime::UnixEpoch()).Days()));
}

// The result may be a date that does not exist, such as 30 February; ok() tells.
chrono::year_month_day CalendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

/// How far a local reading is ahead of UTC. The second look-up settles the hours around a change of the
/// clocks.
TimeSpan OffsetOfLocal(DateTime local) {
    return WallClock::UtcOffsetAt(local - WallClock::UtcOffsetAt(local));
}

std::string ClockText(DateTime time) {
    const TimeSpan clock = time.TimeOfDay();
    return fmt::format("{:02}:{:02}:{:02}", clock.Hours(), clock.Minutes(), clock.Seconds());
}

std::string OffsetText(TimeSpan offset) {
    // The sign comes from the whole offset, because the hours of -00:30 are 0 and carry none.
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

/// Reads a date from left to right, and remembers whether anything was amiss.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    // A slash anywhere selects month-first order. The time of day is optional, but text left over
    // at the end makes the whole date fail.
    std::optional<DateTime> Read() {
        DateTime time = _rest.find('/') == std::string_view::npos ? YearFirst() : MonthFirst();
        if (Take('T') || Take(' ')) {
            time = time + Clock();
            time = Zoned(time + Fraction());
        }
        return _sound && _rest.empty() ? std::optional(time) : std::nullopt;
    }

private:
    bool Take(char wanted) {
        const bool found = _rest.starts_with(wanted);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    // Needs at least one digit, and stops once the value exceeds `highest`, so a long run of
    // digits cannot overflow. For "13" with a highest of 12, it marks the failure and returns 12,
    // which keeps later arithmetic in range.
    int Number(int highest, char followedBy = 0) {
        _sound &= AtDigit();
        int value = 0;
        while (AtDigit() && value <= highest) {
            value = value * 10 + TakeDigit();
        }
        _sound &= value <= highest && (followedBy == 0 || Take(followedBy));
        return std::min(value, highest);
    }

    DateTime Checked(int year, int month, int day) {
        _sound &= year > 0 && CalendarDay(year, month, day).ok();
        // After any failure the date is not built, so FromDate does not receive an impossible one.
        return _sound ? DateTime::FromDate(year, month, day) : DateTime();
    }

    DateTime YearFirst() {
        // Year and month are read in statements of their own, because the order in which function
        // arguments are evaluated is not fixed.
        const int year = Number(9999, '-');
        const int month = Number(12, '-');
        return Checked(year, month, Number(31));
    }

    DateTime MonthFirst() {
        const int month = Number(12, '/');
        const int day = Number(31, '/');
        return Checked(Number(9999), month, day);
    }

    // Also reads zone offsets. Seconds may be left out: "13:45" is 825 minutes, or 49500 seconds.
    TimeSpan Clock() {
        const int hours = Number(23, ':');
        const int minutes = hours * 60 + Number(59);
        return TimeSpan::FromSeconds(minutes * 60 + (Take(':') ? Number(59) : 0));
    }

    TimeSpan Fraction() {
        std::int64_t ticks = 0;
        if (Take('.')) {
            // Each digit is worth a tenth of the one before: in ".25", two tenths and five
            // hundredths of a second. Digits finer than a tick are worth 0 but are still consumed.
            for (std::int64_t worth = TimeSpan::TICKS_PER_SECOND / 10; AtDigit(); worth /= 10) {
                ticks += TakeDigit() * worth;
            }
        }
        return TimeSpan(ticks);
    }

    // An offset says how far the reading is ahead of UTC, so it is taken off again: 12:00+02:00 is
    // 10:00 UTC, which then becomes local time. Without a zone the time stays as read.
    DateTime Zoned(DateTime time) {
        if (Take('Z')) {
            return DateTime(time.Ticks(), DateTimeKind::Utc);
        }
        if (Take('+')) {
            return (time - Clock()).ToLocalTime();
        }
        return Take('-') ? (time + Clock()).ToLocalTime() : time;
    }

    std::string_view _rest;
    bool _sound = true;
};

} // namespace

// Does not check the date, so callers must pass one that exists.
DateTime DateTime::FromDate(int year, int month, int day, DateTimeKind kind) {
    const std::int64_t days = chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    return DateTime(UnixEpoch().Ticks(), kind).AddDays(static_cast<double>(days));
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t LIMIT = MAX_TICKS / TimeSpan::TICKS_PER_SECOND;
    // The clamp keeps the multiplication from overflowing.
    return UnixEpoch() + TimeSpan(std::clamp(seconds, -LIMIT, LIMIT) * TimeSpan::TICKS_PER_SECOND);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return WallClock::UtcNow();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - FromDate(Year(), 1, 1)).Days() + 1;
}

// A time of unspecified kind is taken as UTC here, but as local in ToUniversalTime. Converting it
// there and back can therefore shift it.
DateTime DateTime::ToLocalTime() const {
    return _kind == DateTimeKind::Local
               ? *this
               : DateTime(_ticks, DateTimeKind::Local) + WallClock::UtcOffsetAt(*this);
}

DateTime DateTime::ToUniversalTime() const {
    return _kind == DateTimeKind::Utc ? *this : DateTime(_ticks, DateTimeKind::Utc) - OffsetOfLocal(*this);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Both sides are cut to whole seconds before subtracting, so half a second before the epoch
    // gives -1, not 0.
    return ToUniversalTime().Ticks() / TimeSpan::TICKS_PER_SECOND -
           UnixEpoch().Ticks() / TimeSpan::TICKS_PER_SECOND;
}

std::int64_t DateTime::ToBinary() const {
    // Local times are packed as their UTC instant, and FromBinary adds the offset of the zone it
    // runs in. The clock reading may thus differ on another machine, but the instant does not.
    if (_kind == DateTimeKind::Local) {
        // An instant before the year 1 wraps round within its 62 bits.
        return ((_ticks - OffsetOfLocal(*this).Ticks()) & (UTC_BIT - 1)) | LOCAL_BIT;
    }
    return _kind == DateTimeKind::Utc ? _ticks | UTC_BIT : _ticks;
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    std::int64_t ticks = packed & (UTC_BIT - 1);
    if (packed & LOCAL_BIT) {
        // Values in the last day below 2^62 are instants before the year 1 that wrapped round:
        // 2^62 - 5 becomes -5 again, until the offset is added.
        ticks -= ticks > UTC_BIT - TimeSpan::TICKS_PER_DAY ? UTC_BIT : 0;
        ticks += WallClock::UtcOffsetAt(DateTime(ticks)).Ticks();
    }
    const DateTimeKind kind = packed & LOCAL_BIT ? DateTimeKind::Local
                              : packed & UTC_BIT ? DateTimeKind::Utc
                                                 : DateTimeKind::Unspecified;
    // Ticks beyond the last valid date give a default DateTime instead of an error.
    return ticks > MAX_TICKS ? DateTime() : DateTime(ticks, kind);
}

// Leaves out the kind and the fraction of a second, so parsing this text does not restore them.
std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {}", Month(), Day(), Year(), ClockText(*this));
}

// The suffix is one that DateReader understands: an offset for local time, "Z" for UTC and nothing
// for an unspecified kind.
std::string DateTime::ToRoundTripString() const {
    const std::string zone = _kind == DateTimeKind::Local ? OffsetText(OffsetOfLocal(*this))
                             : _kind == DateTimeKind::Utc ? "Z"
                                                          : "";
    return fmt::format("{:04}-{:02}-{:02}T{}.{:07}{}", Year(), Month(), Day(), ClockText(*this),
                       _ticks % TimeSpan::TICKS_PER_SECOND, zone);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return DateReader(Trim(text)).Read();
}

} // namespace engine
