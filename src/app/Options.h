#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace game {

/// What the command line says. Whatever is empty here, the program fills in its own way.
struct Options {
    std::filesystem::path dataFolder;
    std::filesystem::path configFile;
    std::string language;
    /// Whether `language` came from the command line rather than from the machine or a default.
    bool languageGiven = false;
    std::string channel = "common";
    std::optional<engine::IVec2> size;
    std::optional<std::uint64_t> seed;
    bool dev = false;
    /// Of a service that tells the player's country. Without one nothing is ever sent over the network.
    std::string geolocationAddress;
    /// A folder or a jar that takes the place of the desktop's Java side. Not for the driver.
    std::filesystem::path javaClassPath;

    // Only the driver takes these.

    /// The local time at which a virtual clock starts; none means the machine's clock.
    std::optional<engine::DateTime> now;
    bool render = false;
};

enum class Program { Game, Driver };

/// Gives the status to exit with when there is nothing to run: after --help, or after one line on a bad
/// option.
std::optional<int> ParseOptions(Program program, int argc, const char* const* argv, Options& options);

/// Runs `main`, and turns whatever keeps the game from starting or going on into one line and a failure.
/// `onScreen`, the line is also shown in a message box where there is a display: a game started from the
/// desktop has no terminal.
int RunReportingFailure(const std::function<int()>& main, bool onScreen = false);

} // namespace game
