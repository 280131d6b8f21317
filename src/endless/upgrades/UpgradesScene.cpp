/*
 * Builds the upgrade row under the canvas and its manager under the root, then hands each the
 * references it needs from the other.
 */
#include "endless/core/EndlessScene.h"
#include "endless/core/GameManager.h"
#include "endless/upgrades/UpgradeButtons.h"
#include "endless/upgrades/UpgradeRow.h"

namespace game::endless {

void AddUpgrades(EndlessPlaces& places) {
    auto& manager = places.root.AddChild<UpgradeManager>("UpgradeManager");
    auto& row = places.canvas.AddChild<UpgradeRow>("upgrades");
    for (UpgradeType type : UPGRADE_TYPES) {
        manager.Register(row.Content().AddChild<UpgradeButtons>(std::string(NameOf(type)), type));
    }
    manager.scroll = row.Scroll();
    // The game loop must already be under the root, or its blocker stays unset.
    if (engine::SceneObject* loop = places.root.FindChild("GameManager")) {
        if (GameManager* game = loop->Get<GameManager>()) {
            game->upgradeBlocker = row.Blocker();
        }
    }
}

} // namespace game::endless
