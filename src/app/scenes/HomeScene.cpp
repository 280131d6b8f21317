#include "app/scenes/Scenes.h"

#include "engine/scene/World.h"
#include "foundation/boot/PreloadCheck.h"
#include "foundation/features/ABFeatureManager.h"
#include "foundation/state/GameStateController.h"
#include "platform_bridge/SceneEvents.h"

namespace game {

void BuildHomeScene(engine::Scene& scene) {
    scene.Create("PreloadCheck").Add<PreloadCheck>();
    scene.Create("HomeEvent").Add<HomeEvent>();
    auto& toggles = scene.Create("ABFeatures").Add<ABFeatureManager>();
    toggles.Object().Add<StartBigRVFeature>(AbstractFeature::State::Testing, "StartBigger");
    GameStateController::Instance()->SetCurrentState(GameState::Home);
}

} // namespace game
