/*
 * Runs an engine inside a test, frame by frame, and turns the errors it logs into test failures.
 */
#include "support/EngineTest.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Inspection.h"

EngineTest::EngineTest() {
    // Connected before Boot, so that errors logged while booting are caught too.
    engine::Log::Written.Connect(this, [this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            _errors.emplace_back(line);
        }
    });
    Boot();
}

EngineTest::~EngineTest() {
    // Quits first, so that errors logged on the way down are collected before the loop reports
    // them.
    _application.reset();
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "Logged error: " << error;
    }
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        _application->Frame(FRAME_SECONDS);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded, because the quotient can fall just under a whole number and a plain cast would then
    // drop a frame; 0.5 seconds are 30 frames.
    RunFrames(static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}

void EngineTest::Restart() {
    _application.reset();
    Boot();
}

void EngineTest::Boot() {
    _application.emplace(engine::ApplicationSettings{
        .assetFolder = engine::Assets::BesideProgram("gulptown"),
        .dataFolder = _dataFolder.Path(),
    });
}

bool EngineTest::IsShown(std::string_view widget) {
    return engine::ui::FindWidget(widget).has_value();
}

std::string EngineTest::TextOf(std::string_view widget) {
    return engine::ui::FindWidget(widget).value().text;
}

void EngineTest::Tap(std::string_view widget) {
    const auto found = engine::ui::FindWidget(widget);
    ASSERT_TRUE(found && found->tapPoint) << widget << " cannot be tapped";
    // Press and release reach the input with no frame between them.
    engine::Input::Get().PressPointer(*found->tapPoint);
    engine::Input::Get().ReleasePointer();
    RunFrames(3);
}
