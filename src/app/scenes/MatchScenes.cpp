#include "app/scenes/Scenes.h"

#include "engine/scene/World.h"
#include "match/core/camera/CameraManager.h"
#include "match/flow/defaultgame/GameManager.h"
#include "ui_toolkit/theme/Containers.h"
#include "ui_toolkit/theme/Inputs.h"

namespace game {
namespace {

/// The map comes later, as a scene of its own.
template <class GameManager, class UIManager>
void BuildMatchScene(engine::Scene& scene) {
    engine::SceneObject& root = scene.Root();
    root.AddChild<CameraManager>("Camera");
    engine::SceneObject& controls = theme::AddCanvas(root, "controls", theme::HUD_ORDER - 1);
    engine::SceneObject& joystick = theme::AddJoystick(controls, "joystick");
    root.AddChild<UIManager>("UIManager").Joystick = joystick;
    root.AddChild<GameManager>("GameManager");
}

} // namespace

void BuildTimerScene(engine::Scene& scene) {
    BuildMatchScene<defaultgame::GameManager, MatchView>(scene);
}

} // namespace game
