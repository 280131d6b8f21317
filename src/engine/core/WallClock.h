#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Service.h"

namespace engine {

struct WallClockSettings {
    /// The machine's clock and time zone. Otherwise the clock is virtual: it moves with the frames.
    bool system = false;
    /// The virtual clock's first local time.
    DateTime start = DateTime::FromDate(2026, 3, 1).AddHours(12);
    /// How far the virtual clock's local time is ahead of UTC.
    TimeSpan utcOffset;
    /// The virtual clock keeps the machine's time zone (TZ, summer time included) in place of utcOffset.
    bool machineTimeZone = false;
};

/// The date and the time of day. It stands still during a frame.
class WallClock : public Service<WallClock> {
public:
    explicit WallClock(const WallClockSettings& settings);

    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime UtcNow() { return Get()._reading + Get()._jumped; }
    static TimeSpan UtcOffsetAt(DateTime utc);
    /// Sets the clock forward or back, as a player might in the device's settings.
    static void Jump(TimeSpan span) { Get()._jumped += span; }

    void BeginFrame(double realSeconds);

private:
    WallClockSettings _settings;
    double _elapsedSeconds = 0;
    /// The virtual clock's first reading.
    DateTime _startUtc;
    DateTime _reading;
    TimeSpan _jumped;
};

} // namespace engine
