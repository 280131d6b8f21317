#include "app/scenes/Scenes.h"

#include "foundation/boot/ABTestLoader.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/modes/MapManager.h"
#include "foundation/scenes/SceneLoaderAnalytics.h"
#include "foundation/services/App.h"
#include "foundation/services/DebugManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"

namespace game {
namespace {

MapParametersConfig LoadMaps() {
    const MapList maps{std::make_shared<MapParameters>(MapParameters{.id = "City", .gameScene = "City"})};
    return {maps, maps};
}

} // namespace

void BuildBootScene(engine::Scene& scene, bool /*developerPanels*/) {
    engine::SceneObject& root = scene.Root();
    root.AddChild<FeatureManager>("FeatureManager");
    root.AddChild<ServiceLocator>("ServiceLocator").Object().KeepAcrossScenes();
    root.AddChild<GameStateController>("GameStateController");
    root.AddChild<SceneLoaderAnalytics>("SceneLoaderAnalytics");
    root.AddChild<GameModeManager>("GameModeManager");
    root.AddChild<MapManager>("MapManager", LoadMaps());
    root.AddChild<App>("App");
    root.AddChild<DebugManager>("DebugManager");

    // Last: when the SDK has already started, it loads the configuration as it is created.
    root.AddChild<ABTestLoader>("ABTestLoader");
}

} // namespace game
