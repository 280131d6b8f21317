#include "app/scenes/Scenes.h"

#include "engine/scene/World.h"
#include "match/core/camera/CameraManager.h"
#include "match/flow/battleroyalegame/GameManager.h"
#include "match/flow/battleroyalegame/UIManager.h"
#include "match/flow/defaultgame/GameManager.h"
#include "match/flow/defaultgame/UIManager.h"
#include "match/flow/speedrungame/GameManager.h"
#include "match/flow/speedrungame/UIManager.h"

namespace game {
namespace {

/// The map comes later, as a scene of its own.
template <class GameManager, class UIManager>
void BuildMatchScene(engine::Scene& scene) {
    engine::SceneObject& root = scene.Root();
    root.AddChild<CameraManager>("Camera");
    root.AddChild<UIManager>("UIManager");
    root.AddChild<GameManager>("GameManager");
}

} // namespace

void BuildTimerScene(engine::Scene& scene) {
    BuildMatchScene<defaultgame::GameManager, defaultgame::UIManager>(scene);
}

void BuildSpeedRunScene(engine::Scene& scene) {
    BuildMatchScene<speedrungame::GameManager, speedrungame::UIManager>(scene);
}

void BuildBattleRoyaleScene(engine::Scene& scene) {
    BuildMatchScene<battleroyalegame::GameManager, battleroyalegame::UIManager>(scene);
}

} // namespace game
