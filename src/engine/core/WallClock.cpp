#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

WallClock::WallClock(const WallClockSettings& settings) : _settings(settings) {
    BeginFrame(0);
}

TimeSpan WallClock::UtcOffsetAt(DateTime utc) {
    if (!Get()._settings.system) {
        return Get()._settings.utcOffset;
    }
    const std::time_t seconds = DateTime(utc.Ticks(), DateTimeKind::Utc).ToUnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan::FromMinutes(static_cast<int>(local.tm_gmtoff / 60));
}

void WallClock::BeginFrame(double realSeconds) {
    if (_settings.system) {
        const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        _reading = DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count() / 100);
        return;
    }
    _elapsedSeconds += realSeconds;
    _reading = DateTime(_settings.start.Ticks(), DateTimeKind::Utc).AddSeconds(_elapsedSeconds) -
               _settings.utcOffset;
}

} // namespace engine
