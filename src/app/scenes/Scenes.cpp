/*
 * Pairs scene names with the functions that fill them, for the scene manager to call.
 */
#include "app/scenes/Scenes.h"

#include "app/Options.h"
#include "endless/core/EndlessScene.h"
#include "engine/scene/SceneManager.h"
#include "match/core/maps/MapCatalog.h"

namespace game {

void RegisterScenes(const Options& options) {
    using engine::SceneManager;
    // Copies the options, since the builder can run after the caller's reference has gone.
    SceneManager::Register({"Boot", [options](engine::Scene& scene) { BuildBootScene(scene, options); }});
    // Order matters here: after Boot at 0, these two take 1 and 2.
    SceneManager::Register({"Home", BuildClassicHomeScene});
    SceneManager::Register({"HomeV2", BuildHomeV2Scene});
    SceneManager::Register({"GameTimer", BuildTimerScene});
    SceneManager::Register({"GameSpeedRun", BuildSpeedRunScene});
    SceneManager::Register({"GameBattleRoyale", BuildBattleRoyaleScene});
    SceneManager::Register({"Incremental", endless::BuildIncrementalScene});
    MapCatalog::RegisterScenes();
}

} // namespace game
