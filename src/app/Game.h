#pragma once

#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "host/Haptics.h"
#include "host/NotificationCenter.h"
#include "host/Reachability.h"
#include "host/java/desktop/DesktopJavaSide.h"
#include "host/sdk/Toruvan.h"

namespace game {

/// The whole game without its loop or its window: the engine, what stands in for the phone, and the scenes.
class Game : public engine::Tracked {
public:
    /// The options must name a data folder, a language and a seed. Without a `machine` the game is silent and
    /// takes itself to be on a capable one. Throws StorageError or JavaError.
    Game(const Options& options, RemoteConfiguration configuration,
         std::optional<engine::DeviceInfo> machine = {});
    ~Game();

    /// Starts the SDK and asks for the boot scene. Until then the saves can be prepared undisturbed.
    void Boot();
    bool HasBooted() const { return _sdk.has_value(); }

    engine::Application& Engine() { return _application; }
    /// Not when the options name Java classes.
    DesktopJavaSide& Java() { return dynamic_cast<DesktopJavaSide&>(*_java); }

private:
    /// First, so that it tells what happened as the saves were read, and last to go.
    engine::LogFile _log;
    RemoteConfiguration _configuration;
    engine::Application _application;
    Reachability _reachability;
    Haptics _haptics;
    NotificationCenter _notifications;
    std::unique_ptr<JavaSide> _java;
    std::optional<Toruvan> _sdk;
};

} // namespace game
