#pragma once

#include "engine/core/Signal.h"

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Lines go to standard error and, once one is open, to a file, each as it is written. Main thread only.
/// An error means that something is broken: the play tests fail on any.
class Log {
public:
    /// Raised for every line, whatever the console shows.
    static inline Signal<LogLevel, std::string_view> Written;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Debug, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Also writes to `file`, which is rotated so that it stays small. The last lines written while no file
    /// was open go there first, so that it tells what happened at the start.
    static void OpenFile(const std::filesystem::path& file);
    static void CloseFile();

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Keeps the log's file open for as long as it lives.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& file) { Log::OpenFile(file); }
    ~LogFile() { Log::CloseFile(); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
};

} // namespace engine
