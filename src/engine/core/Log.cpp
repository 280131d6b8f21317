/*
 * Sends each line to one shared spdlog logger and then to the listeners of Written. The logger's
 * first sink is the console, and a second one is there only while a file is open. Without a file,
 * lines also go into a short queue, which OpenFile empties into the new file before that file
 * joins the logger.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <deque>

namespace engine {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 1 << 20;
/// Kept while no file is open: enough for a start, whatever logged it.
constexpr std::size_t EARLY_LINES = 64;
constexpr const char* CONSOLE_PATTERN = "%^%l%$: %v";

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    // Indexed by the value of LogLevel, so the order must match the enumeration: Warning is 2 and
    // finds `warn`.
    constexpr std::array LEVELS{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                spdlog::level::err};
    return LEVELS[static_cast<std::size_t>(level)];
}

spdlog::logger MakeLogger() {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_pattern(CONSOLE_PATTERN);
    // Only the console is limited to warnings and errors. The logger itself passes everything, so
    // that a file gets the debug lines too.
    console->set_level(spdlog::level::warn);
    spdlog::logger logger("", console);
    logger.set_level(spdlog::level::debug);
    // Line by line, so that the file tells what is happening while the game runs, and after a kill.
    logger.flush_on(spdlog::level::debug);
    return logger;
}

spdlog::logger& Logger() {
    static spdlog::logger logger = MakeLogger();
    return logger;
}

struct EarlyLine {
    spdlog::level::level_enum level;
    std::string text;
};

std::deque<EarlyLine>& EarlyLines() {
    static std::deque<EarlyLine> lines;
    return lines;
}

bool HasFile() {
    // Relies on the console sink staying first and on nothing but OpenFile adding another.
    return Logger().sinks().size() > 1;
}

void Keep(spdlog::level::level_enum level, std::string line) {
    std::deque<EarlyLine>& lines = EarlyLines();
    lines.push_back({level, std::move(line)});
    if (lines.size() > EARLY_LINES) {
        lines.pop_front();
    }
}

void WriteEarlyLines(const spdlog::sink_ptr& file) {
    spdlog::logger early("", file);
    early.set_level(spdlog::level::debug);
    // The exchange leaves the queue empty, so a file opened later does not get the same lines
    // again. A logger of its own keeps them from showing on the console twice.
    for (const auto& [level, text] : std::exchange(EarlyLines(), {})) {
        early.log(level, spdlog::string_view_t(text));
    }
    early.flush();
}

} // namespace

void Log::OpenFile(const std::filesystem::path& file) {
    // Keeps the sinks at two or fewer. If opening then fails, the log is without a file and lines
    // are queued again, the warning below among them.
    CloseFile();
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, MAX_FILE_BYTES, 1);
        WriteEarlyLines(sink);
        Logger().sinks().push_back(std::move(sink));
    } catch (const spdlog::spdlog_ex& problem) {
        Warning("No log file will be kept: {}", problem.what());
    }
}

void Log::CloseFile() {
    Logger().sinks().resize(1);
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    std::string line = fmt::vformat(format, args);
    // The text is already formatted and goes in as a plain string, so braces in it are not read as
    // placeholders.
    Logger().log(ToSpdlog(level), spdlog::string_view_t(line));
    Written.Fire(level, line);
    if (!HasFile()) {
        // The move must come last, since the listeners of Written are given a view of this string.
        Keep(ToSpdlog(level), std::move(line));
    }
}

} // namespace engine
