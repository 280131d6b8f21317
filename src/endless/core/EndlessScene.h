#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace game::endless {

/// Where each part of the endless scene adds itself.
struct EndlessPlaces {
    engine::SceneObject& root;
    /// The field and everything on it; scaled by nothing.
    engine::SceneObject& world;
    /// The screen, 540 x 960 units, portrait.
    engine::SceneObject& canvas;
};

/// The scene "Incremental": the field, the hole, the screen and every manager of the mode.
void BuildIncrementalScene(engine::Scene& scene);

// Each part of the scene, in the order the builder adds them.

/// GameManager, BalanceManager and the loader's way back.
void AddLevelLoop(EndlessPlaces& places);
/// Rings, spawner, collectables, screen bounds, hole, controller, walls, camera.
void AddField(EndlessPlaces& places);
/// Level bar, counter, win panel, coin and gem panels, toasts, back control.
void AddHud(EndlessPlaces& places);
/// The seven upgrades in their scrolling row.
void AddUpgrades(EndlessPlaces& places);
/// The magnet and the spawn burst with their two buttons.
void AddPowerUps(EndlessPlaces& places);
/// The stars earned while away, and their panel.
void AddOffline(EndlessPlaces& places);
/// The gift car, its route and its manager.
void AddGiftcar(EndlessPlaces& places);

} // namespace game::endless
