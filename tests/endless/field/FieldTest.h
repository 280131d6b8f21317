/*
 * Shared fixture for the field tests, building a level loop and a spawner in the engine's test
 * world. AddLevelLoop comes before AddSpawner, because the spawner runs its first frames at once
 * and lays its rings by the level.
 */
#pragma once

#include "endless/core/EndlessPrefs.h"
#include "endless/core/GameManager.h"
#include "endless/field/Collectable.h"
#include "endless/field/SpawnManager.h"
#include "endless/field/Stage.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "foundation/boot/ABTestLoader.h"
#include "support/EngineTest.h"

/// A level loop at a chosen level, and the field's spawner once the test asks for it.
class FieldTest : public EngineTest {
protected:
    // The member config is initialized before this body runs, so it can be used here.
    FieldTest() { config->StopAllRoutines(); }

    game::endless::GameManager& AddLevelLoop(int level) {
        // Level goes into both the preferences and the manager, so the two agree whichever is
        // read.
        engine::Preferences::SetInt(game::endless::keys::LEVEL, level);
        auto& manager = engine::World::Create("GameManager").Add<game::endless::GameManager>();
        manager.Level = level;
        return manager;
    }

    game::endless::SpawnManager& AddSpawner() {
        auto& spawner = engine::World::Create("Spawner").Add<game::endless::SpawnManager>();
        RunFrames();
        return spawner;
    }

    /// The objects of a ring: all of them, and those shown.
    static std::pair<int, int> CountsOf(const game::endless::Stage& stage);

    engine::Ref<game::ABTestLoader> config = engine::World::Create("Configuration").Add<game::ABTestLoader>();
};

inline std::pair<int, int> FieldTest::CountsOf(const game::endless::Stage& stage) {
    int all = 0;
    int shown = 0;
    for (engine::SceneObject* carrier : stage.Object().Children()) {
        if (carrier->GetInChildren<game::endless::Collectable>(engine::Search::All)) {
            ++all;
            // The flag adds 0 or 1, so a hidden thing counts towards all but not towards shown.
            shown += carrier->IsActiveSelf();
        }
    }
    return {all, shown};
}
