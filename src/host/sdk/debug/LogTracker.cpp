/*
 * Copies log lines of Warning level and above into a bounded queue, stamped with hour and minute.
 */
#include "host/sdk/debug/LogTracker.h"

#include "engine/core/DateTime.h"

namespace game {

LogTracker::LogTracker() {
    engine::Log::Written.Connect(this, &LogTracker::OnWritten);
}

void LogTracker::OnWritten(engine::LogLevel level, std::string_view line) {
    if (level >= engine::LogLevel::Warning) {
        // The line is only a view, so the queue gets its own string.
        const engine::TimeSpan time = engine::DateTime::Now().TimeOfDay();
        _messages.Enqueue(
            {level, fmt::format("{:02}:{:02}", time.Hours(), time.Minutes()), std::string(line)});
    }
}

} // namespace game
