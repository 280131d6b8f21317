#pragma once

#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <optional>

/// A running engine without a window, on a virtual clock and a fresh data folder. A logged error fails the
/// test unless the test takes it with TakeErrors.
class EngineTest : public testing::Test, public engine::Tracked {
protected:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// Quits in the ordinary way and boots again on the same data folder.
    void Restart();
    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    // Widgets are named by the end of their path.
    static bool IsShown(std::string_view widget);
    static std::string TextOf(std::string_view widget);
    /// A real press and release. It fails the test when the widget is missing or covered.
    void Tap(std::string_view widget);

private:
    void Boot();

    engine::TemporaryFolder _dataFolder;
    std::vector<std::string> _errors;
    std::optional<engine::Application> _application;
};
