#include "support/EngineTest.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

EngineTest::EngineTest() {
    engine::Log::Written.Connect(this, [this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) {
            _errors.emplace_back(line);
        }
    });
    Boot();
}

EngineTest::~EngineTest() {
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
