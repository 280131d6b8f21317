#pragma once

#include "engine/core/FixedSizedQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace game {

struct LogMessage {
    engine::LogLevel LogType;
    /// Local time, "14:05".
    std::string Time;
    std::string Condition;
};

/// Keeps the latest warnings and errors for the debug screen.
class LogTracker : public engine::Service<LogTracker>, public engine::Tracked {
public:
    static constexpr int LIMIT = 200;

    LogTracker();

    /// Oldest first.
    std::vector<LogMessage> Messages() const { return _messages.GetReadOnlyCollection(); }
    void Clear() { _messages.Clear(); }

private:
    void OnWritten(engine::LogLevel level, std::string_view line);

    engine::FixedSizedQueue<LogMessage> _messages{LIMIT};
};

} // namespace game
