#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 1 << 20;
constexpr const char* CONSOLE_PATTERN = "%^%l%$: %v";

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    constexpr std::array LEVELS{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                spdlog::level::err};
    return LEVELS[static_cast<std::size_t>(level)];
}

spdlog::logger MakeLogger() {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_pattern(CONSOLE_PATTERN);
    console->set_level(spdlog::level::warn);
    spdlog::logger logger("", console);
    logger.set_level(spdlog::level::debug);
    logger.flush_on(spdlog::level::warn);
    return logger;
}

spdlog::logger& Logger() {
    static spdlog::logger logger = MakeLogger();
    return logger;
}

} // namespace

void Log::OpenFile(const std::filesystem::path& file) {
    CloseFile();
    try {
        Logger().sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, MAX_FILE_BYTES, 1));
    } catch (const spdlog::spdlog_ex& problem) {
        Warning("No log file will be kept: {}", problem.what());
    }
}

void Log::CloseFile() {
    Logger().sinks().resize(1);
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    Logger().log(ToSpdlog(level), spdlog::string_view_t(line));
    Written.Fire(level, line);
}

} // namespace engine
