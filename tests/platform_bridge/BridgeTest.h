#pragma once

#include "foundation/config/Configs.h"
#include "host/java/desktop/DesktopJavaSide.h"
#include "platform_bridge/SDKManager.h"
#include "support/EngineTest.h"

/// The bridge in front of the desktop's Java side, with every call and every ad's answer written down.
class BridgeTest : public EngineTest {
protected:
    using Texts = std::vector<std::string>;
    using Answers = std::vector<bool>;

    static constexpr const char* CHANNEL_WITH_ADS = "vivo";
    static constexpr double WHOLE_VIDEO = game::DesktopJavaSide::VIDEO_SECONDS + 0.1;

    BridgeTest() { UseChannel(CHANNEL_WITH_ADS); }
    ~BridgeTest() override { engine::Application::Get().Quit(); }

    /// Before the first call only.
    void UseChannel(std::string channel);

    /// The configuration in force, for the test to change.
    static game::ConfigItems& Configure();

    /// Each as its name and its arguments in JSON: closeAd["banner"].
    Texts TakeCalls() { return std::exchange(_calls, {}); }

    game::AdAnswer Record() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    std::optional<game::DesktopJavaSide> java;
    Answers answers;

private:
    Texts _calls;
};
