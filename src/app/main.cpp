/*
 * Starts the game in a window and runs it until the window's loop ends. Bad options end the
 * program before anything is opened. After that Play fills in what the options left empty, since
 * Game needs a folder, a language and a seed, and failures are shown on the screen as well.
 */
#include "app/Game.h"
#include "app/WindowIcon.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "foundation/localization/LocalizationManager.h"

#include <random>

namespace game {
namespace {

int Play(Options options) {
    if (options.dataFolder.empty()) {
        options.dataFolder = engine::UserDataFolder("gulptown");
    }
    // Before the window, so that a file that was asked for and is bad never flashes one up.
    auto configuration = RemoteConfiguration::Find(options.configFile, options.dataFolder);
    engine::Window window({.title = "Gulptown", .size = options.size});
    window.SetIcon(engine::IVec2(WINDOW_ICON_SIZE), PaintWindowIcon());

    const auto machine = engine::DeviceInfo::OfThisMachine();
    if (options.language.empty()) {
        options.language = LocalizationManager::LanguageOfLocale(machine.locale);
    }
    options.seed = options.seed.value_or(std::random_device()());
    // Made after the window and so destroyed before it: the scenes go while the window still
    // stands.
    Game game(options, std::move(configuration), machine);
    game.Boot();
    window.Run([&](double seconds) {
        game.Engine().Frame(seconds);
        game.Engine().Draw();
    });
    return EXIT_SUCCESS;
}

} // namespace
} // namespace game

int main(int argc, char** argv) {
    game::Options options;
    if (const auto status = ParseOptions(game::Program::Game, argc, argv, options)) {
        return *status;
    }
    return game::RunReportingFailure([&] { return game::Play(options); }, true);
}
