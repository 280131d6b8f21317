#pragma once

#include "engine/core/Log.h"
#include "host/sdk/Toruvan.h"
#include "support/EngineTest.h"

/// An engine on which the game SDK can be launched, with its analytics and the warnings at hand.
class SdkTest : public EngineTest {
protected:
    SdkTest() {
        game::Toruvan::EventTracked.Connect(
            this, [this](const game::AnalyticsEvent& event) { events.push_back(event); });
        engine::Log::Written.Connect(this, [this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) {
                warnings.emplace_back(line);
            }
        });
    }

    /// The SDK starts in the next frame.
    void LaunchSdk(std::string_view configuration = "{}") {
        _sdk.emplace(game::RemoteConfiguration::Parse(configuration, "test.json"));
    }

    /// Leaves the next run without an SDK until LaunchSdk.
    void Restart() {
        _sdk.reset();
        EngineTest::Restart();
    }

    bool WarnedOf(std::string_view text) const {
        return std::ranges::any_of(warnings,
                                   [text](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<game::AnalyticsEvent> events;
    std::vector<std::string> warnings;

private:
    std::optional<game::Toruvan> _sdk;
};
