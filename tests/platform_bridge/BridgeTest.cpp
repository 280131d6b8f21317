#include "platform_bridge/BridgeTest.h"

#include "foundation/boot/ABTestLoader.h"

#include <nlohmann/json.hpp>

void BridgeTest::UseChannel(std::string channel) {
    java.emplace(std::move(channel));
    java->Called.Connect(this, [this](const game::JavaCall& call) {
        _calls.push_back(std::string(call.method) + call.ArgumentsToJson().dump());
    });
}

game::ConfigItems& BridgeTest::Configure() {
    if (!game::ABTestLoader::Instance()) {
        // Left running, it would give up on the SDK and load the defaults.
        engine::World::Create("loader").Add<game::ABTestLoader>().StopAllRoutines();
    }
    return *game::ABTestLoader::Instance();
}
