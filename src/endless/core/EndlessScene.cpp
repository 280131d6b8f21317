/*
 * Assembles the endless scene under its root: a world, a canvas, then each part in turn, which
 * receives the same three places to attach itself to.
 */
#include "endless/core/EndlessScene.h"

#include "endless/core/Balance.h"
#include "endless/core/GameManager.h"
#include "engine/scene/World.h"
#include "platform_bridge/tickets/RvButtonBase.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

void BuildIncrementalScene(engine::Scene& scene) {
    engine::SceneObject& root = scene.Root();
    engine::SceneObject& world = root.CreateChild("World");
    engine::SceneObject& canvas = theme::AddCanvas(root, "endless").Object();
    EndlessPlaces places{root, world, canvas};
    AddLevelLoop(places);
    AddField(places);
    AddHud(places);
    AddUpgrades(places);
    AddPowerUps(places);
    AddOffline(places);
    AddGiftcar(places);
}

void AddLevelLoop(EndlessPlaces& places) {
    // BalanceManager is added before GameManager, whose OnCreate takes the starting requirement
    // from the current balance.
    places.root.AddChild<BalanceManager>("BalanceManager");
    auto& game = places.root.AddChild<GameManager>("GameManager");
    game.rvProcessor = game.Object().Add<RvButtonDecorator>();
}

} // namespace game::endless
