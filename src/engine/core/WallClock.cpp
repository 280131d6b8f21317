/*
 * Takes one UTC reading a frame, either from the system clock or by adding the frames' real
 * seconds to a virtual start that the constructor converts to UTC. The constructor also takes the
 * first reading, so the time is set before any frame begins.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

TimeSpan MachineOffsetAt(DateTime utc) {
    const std::time_t seconds = DateTime(utc.Ticks(), DateTimeKind::Utc).ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromMinutes(static_cast<int>(local.tm_gmtoff / 60));
}

/// A local time that summer time skips or repeats takes the offset in force an offset's span before it.
DateTime StartInUtc(const WallClockSettings& settings) {
    const DateTime start(settings.start.Ticks(), DateTimeKind::Utc);
    if (!settings.machineTimeZone) {
        return start - settings.utcOffset;
    }
    // The inner lookup reads the local time as if it were UTC, and the outer one asks again at the
    // corrected moment. With a steady offset of +2 h, 12:00 is looked up at 12:00, then at 10:00
    // UTC, and starts at 10:00 UTC.
    return start - MachineOffsetAt(start - MachineOffsetAt(start));
}

} // namespace

WallClock::WallClock(const WallClockSettings& settings)
    : _settings(settings), _startUtc(StartInUtc(settings)) {
    BeginFrame(0);
}

TimeSpan WallClock::UtcOffsetAt(DateTime utc) {
    const WallClockSettings& settings = Get()._settings;
    return settings.system || settings.machineTimeZone ? MachineOffsetAt(utc) : settings.utcOffset;
}

void WallClock::BeginFrame(double realSeconds) {
    if (_settings.system) {
        const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        // Nanoseconds divided by 100 are ticks.
        _reading = DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count() / 100);
        return;
    }
    _elapsedSeconds += realSeconds;
    // Worked out from the start and the running total, so rounding in one frame is not carried
    // into the next.
    _reading = _startUtc.AddSeconds(_elapsedSeconds);
}

} // namespace engine
