#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/platform/Application.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <functional>

namespace tools {

/// A tool's engine: the game's assets, and a data folder of its own that goes when the tool ends.
struct Workbench {
    explicit Workbench(engine::IVec2 surfaceSize = {540, 960})
        : application({.assetFolder = engine::Assets::BesideProgram("gulptown"),
                       .dataFolder = data.Path(),
                       .surfaceSize = surfaceSize}) {}

    const engine::TemporaryFolder data;
    engine::Application application;
};

/// The whole of a tool's main once its options are declared: reads the command line, then runs `body`.
/// Whatever `body` throws becomes one line on standard error and exit code 1.
inline int RunTool(CLI::App& program, int argc, char** argv, const std::function<int()>& body) {
    CLI11_PARSE(program, argc, argv);
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

} // namespace tools
