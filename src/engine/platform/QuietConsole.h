#pragma once

namespace engine {

/// Discards standard error while it lives. System libraries complain there of every device that they probe in
/// vain.
class QuietConsole {
public:
    QuietConsole();
    ~QuietConsole();
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    int _saved;
};

} // namespace engine
