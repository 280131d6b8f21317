/*
 * Builds the whole game from the options and takes it down again in a fixed order. Construction
 * opens the log, starts the engine and the Java side, then sets the language, connects the ports
 * and registers the scenes; no scene is asked for yet. Boot then starts the SDK and asks for scene
 * 0, while the frames are driven from outside through Engine().
 */
#include "app/Game.h"

#include "app/Ports.h"
#include "app/scenes/Scenes.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Preferences.h"
#include "foundation/localization/LocalizationManager.h"
#include "host/java/Jvm.h"

namespace game {
namespace {

/// In the data folder, which it makes if need be.
std::filesystem::path LogFileOf(const Options& options) {
    std::error_code error;
    std::filesystem::create_directories(options.dataFolder, error);
    if (error) {
        throw engine::StorageError(fmt::format("The data folder {} cannot be made: {}.",
                                               options.dataFolder.string(), error.message()));
    }
    return options.dataFolder / "gulptown.log";
}

// The seed must be set by now, since value() throws on an empty one. A size that was not given
// keeps the engine's own default.
engine::ApplicationSettings PrepareSettings(const Options& options,
                                            const std::optional<engine::DeviceInfo>& machine) {
    engine::ApplicationSettings settings{
        .assetFolder = engine::Assets::BesideProgram("gulptown"),
        .dataFolder = options.dataFolder,
        .seed = options.seed.value(),
        .device = machine.value_or(engine::DeviceInfo()),
        .sound = machine.has_value(),
    };
    settings.surfaceSize = options.size.value_or(settings.surfaceSize);
    // A given start time switches the system clock off and the clock starts there. Without one the
    // default start stays and the system clock is used.
    settings.wallClock.system = !options.now;
    settings.wallClock.start = options.now.value_or(settings.wallClock.start);
    settings.wallClock.machineTimeZone = true;
    return settings;
}

std::unique_ptr<JavaSide> StartJavaSide(const Options& options) {
    if (options.javaClassPath.empty()) {
        return std::make_unique<DesktopJavaSide>(options.channel);
    }
    return StartJvm(options.javaClassPath);
}

} // namespace

Game::Game(const Options& options, RemoteConfiguration configuration,
           std::optional<engine::DeviceInfo> machine)
    : _log(LogFileOf(options)), _configuration(std::move(configuration)),
      _application(PrepareSettings(options, machine)), _java(StartJavaSide(options)) {
    LocalizationManager::SetLanguage(options.language);
    ConnectPorts(*this);
    RegisterScenes(options);
}

Game::~Game() {
    // The scenes go while the host's services are still there for them.
    _application.Quit();
}

void Game::Boot() {
    // Moves the configuration out of the game, so Boot is to be called only once.
    _sdk.emplace(std::move(_configuration));
    engine::SceneManager::Load(0);
}

} // namespace game
