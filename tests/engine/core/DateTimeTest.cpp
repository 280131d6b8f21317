/*
 * Checks how dates are written, read, counted and moved, first on a virtual clock and then in a
 * real time zone with summer time. Constructing a WallClock is what decides the answers of
 * DateTime::Now and UtcNow, so each test keeps one alive while it asks. The virtual clock moves
 * only through BeginFrame and Jump.
 */
#include "engine/core/DateTime.h"

#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// Noon on 2026-03-01, five and a half hours west of UTC.
class DateTimeTest : public testing::Test {
protected:
    WallClock clock{{.utcOffset = TimeSpan::FromHours(-5.5)}};
};

TEST_F(DateTimeTest, WritesAndReadsItsStoredForms) {
    // 1234 ticks of 100 nanoseconds show up as .0001234 in the round-trip form. The short form
    // drops them, so reading it back gives Now without them.
    const DateTime now = DateTime::Now() + TimeSpan(1234);
    EXPECT_EQ(now.ToString(), "03/01/2026 12:00:00");
    EXPECT_EQ(now.ToRoundTripString(), "2026-03-01T12:00:00.0001234-05:30");
    EXPECT_EQ(DateTime::UtcNow().ToRoundTripString(), "2026-03-01T17:30:00.0000000Z");
    EXPECT_EQ(DateTime::Parse(now.ToString()), DateTime::Now());
    // 18:30 at +01:00 is 17:30 UTC, which is noon at -05:30.
    EXPECT_EQ(DateTime::Parse("2026-03-01T18:30:00+01:00"), DateTime::Now());
    EXPECT_EQ(DateTime::Parse("2026-03-01"), DateTime::Today());

    for (const DateTime time : {now, now.ToUniversalTime(), DateTime::MinValue(), DateTime::MaxValue()}) {
        for (const DateTime read :
             {*DateTime::Parse(time.ToRoundTripString()), DateTime::FromBinary(time.ToBinary())}) {
            // Comparing the text also covers the offset or the Z at its end, which a comparison of
            // the instants could miss.
            EXPECT_EQ(read.ToRoundTripString(), time.ToRoundTripString());
        }
    }
}

TEST_F(DateTimeTest, CountsFromTheRightOrigins) {
    EXPECT_EQ(DateTime::FromDate(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime::Now().ToUnixSeconds(), 1'772'386'200);
    EXPECT_EQ(DateTime::FromUnixSeconds(1'772'386'200), DateTime::UtcNow());
    // A local time is stored as its UTC ticks with the top bit set, and adding INT64_MIN sets that
    // bit.
    EXPECT_EQ(DateTime::Now().ToBinary(), INT64_MIN + DateTime::UtcNow().Ticks());
    EXPECT_EQ(DateTime::FromDate(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
}

// Each reader has its own way out: text gives nullopt, a bad binary value gives MinValue, sums out
// of range stop at the nearest end, and adding NaN days changes nothing.
TEST_F(DateTimeTest, SurvivesGarbage) {
    for (const char* text :
         {"", "soon", "2026-02-29", "13/01/2026", "0000-01-01", "2026-03-01T24:00:00", "2026-03-01T",
          "2026-03-01T12:00:00+", "99999999999-01-01", "01.03.2026 12:00"}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
    EXPECT_EQ(DateTime::FromBinary(INT64_MAX), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromBinary(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::Now().AddDays(-1e30), DateTime::MinValue());
    EXPECT_EQ(DateTime::Now().AddDays(NAN), DateTime::Now());
}

TEST_F(DateTimeTest, TheVirtualClockFollowsFramesWithoutDriftAndCanJump) {
    // 3600 frames of 1/60 second make exactly one minute. Cutting each frame to whole ticks would
    // lose about 2400 ticks, and the zeros after the seconds would show it.
    for (int frame = 0; frame < 3600; ++frame) {
        clock.BeginFrame(1.0 / 60);
    }
    WallClock::Jump(TimeSpan::FromDays(-1));
    EXPECT_EQ(DateTime::Now().ToRoundTripString(), "2026-02-28T12:01:00.0000000-05:30");
}

TEST(SystemClockTest, FollowsTheTimeZoneAcrossAChangeOfTheClocks) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const WallClock clock({.system = true});
    const DateTime midnight = DateTime::FromDate(2026, 3, 29, DateTimeKind::Local);
    // Clocks go from 02:00 to 03:00 that night. AddHours moves the reading of the clock and not
    // the elapsed time: 03:30 in summer time is 01:30 UTC, where 3.5 real hours would have led to
    // 02:30.
    EXPECT_EQ(midnight.AddHours(1.5).ToUniversalTime().ToString(), "03/29/2026 00:30:00");
    EXPECT_EQ(midnight.AddHours(3.5).ToUniversalTime().ToString(), "03/29/2026 01:30:00");
    unsetenv("TZ");
}

TEST(SystemClockTest, AVirtualClockCanKeepTheMachinesTimeZone) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    WallClock clock({.start = DateTime::FromDate(2026, 3, 29).AddHours(1.5), .machineTimeZone = true});
    EXPECT_EQ(DateTime::UtcNow().ToRoundTripString(), "2026-03-29T00:30:00.0000000Z");
    // A frame is elapsed time, so one hour after 01:30 the clock reads 03:30.
    clock.BeginFrame(3600);
    EXPECT_EQ(DateTime::Now().ToRoundTripString(), "2026-03-29T03:30:00.0000000+02:00") << "summer time";
    unsetenv("TZ");
}

} // namespace
