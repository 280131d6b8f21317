/*
 * Sets up a small match for tests of holes and the things they swallow. LayOut builds the
 * configuration, the match and the ground; the helpers then add holes, things and walls, and Drive
 * moves a hole while frames run. RecordingMatch gives each registered thing a behaviour and writes
 * down captures, kills and endings for the test to read.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/model/Models.h"
#include "foundation/boot/ABTestLoader.h"
#include "match/core/BaseGameManager.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "match/core/objects/Swallowable.h"
#include "support/EngineTest.h"

/// A match without rules, which notes what is reported to it.
class RecordingMatch : public game::BaseGameManager {
public:
    using Pairs = std::vector<std::pair<int, int>>;

    /// The hole of each capture.
    std::vector<int> captures;
    // Killer first, then victim.
    Pairs kills;
    // The eaten flag as 1 or 0, then the position.
    Pairs endings;
    int registered = 0;
    bool respawns = false;

    void Begin() { _hasGameStarted = true; }
    using BaseGameManager::AddFallingObject;
    using BaseGameManager::AddHole;

    void Start() { _hasGameStarted = true; }
    void Finish() { _hasGameEnded = true; }
    void GameEnd(bool eaten, int position) override { endings.emplace_back(eaten, position); }
    void RegisterFallingObject(game::FallingObject& fo) override {
        ++registered;
        // Asked first, so a pooled thing gets the deactivable behaviour even when respawns is set.
        if (fo.PooledObject()) {
            fo.AddBehaviour<game::DeactivableFallingObject>(*this);
        } else if (respawns) {
            fo.AddBehaviour<game::RespawnableFallingObject>(*this);
        } else {
            fo.AddBehaviour<game::DestroyableFallingObject>(*this);
        }
        // Needs the behaviour added above, since Behaviour() is dereferenced here.
        AddFallingObject(*fo.Behaviour());
    }
    void UnregisterFallingObject(game::FallingObject& fo) override {
        --registered;
        RemoveFallingObject(fo.Behaviour());
    }
    void ProcessCapture(game::FallingObjectBehaviour&, int holeId) override { captures.push_back(holeId); }
    void ProcessKill(int killer, int victim) override { kills.emplace_back(killer, victim); }
};

/// Bare ground, a RecordingMatch and a configuration that the test may change.
class HoleFieldTest : public EngineTest {
protected:
    HoleFieldTest() { LayOut(); }

    // Sets all three references anew, so it can lay out the field again in the engine that Restart
    // boots.
    void LayOut() {
        engine::Models::Define("model test_crate\n  box 1 wood\n"
                               "model test_plank\n  box 6 .3 .6 wood\n"
                               "model test_tower\n  box 5 18 5 stone\n",
                               "test.models");
        config = engine::World::Create("Configuration").Add<game::ABTestLoader>();
        // Stops the loader's routines, so that none of them runs on while a test sets its own
        // values.
        config->StopAllRoutines();
        match = engine::World::Create("Match").Add<RecordingMatch>();
        map = engine::World::Create("Map");
        game::MakeGround(*map);
    }

    /// Hole 0 is the player's.
    static game::Hole& AddHole(int id, int level, engine::Vec3 position = engine::Vec3(0), int layerSet = 0) {
        auto& hole = engine::World::Create("Hole").Add<game::Hole>();
        hole.Object().SetPosition(position);
        hole.SetPlayerId(id);
        hole.SetLocalPlayer(id == 0);
        hole.SetBot(id != 0);
        hole.SetLevel(level);
        hole.SetHoleLayerIndex(layerSet);
        return hole;
    }

    game::FallingObject& AddThing(const char* model, engine::Vec3 position = engine::Vec3(0),
                                  game::FallingObjectData data = {}, float yaw = 0) {
        return game::MakeSwallowable(*map, {model, std::move(data), position, yaw});
    }

    /// `face` is the middle of the side that looks at the origin.
    static void AddWall(engine::Vec3 face) {
        engine::SceneObject& wall = engine::World::Create("Wall");
        // The wall's z axis points away from the origin and the box reaches from 0 to 10 along it:
        // a face at (20, 0, 0) gives a wall from x = 20 to 30. The face must not be the origin
        // itself, which gives no direction.
        wall.SetPose(face, engine::LookRotation(face));
        wall.SetLayer(game::MatchLayers::InvisibleWall());
        wall.Add<engine::Collider>(engine::ColliderShape::Box({400, 100, 10}, {0, 0, 5}));
    }

    /// At its full speed.
    void Drive(game::Hole& hole, engine::Vec3 to) {
        // At speed 1 this is 12.5 / 60, about 0.21 units a frame.
        const float stride = static_cast<float>(12.5 * hole.Speed() * FRAME_SECONDS);
        // MoveTowards ends exactly on the target, which lets this comparison stop the loop; a hole
        // with no speed would never get there.
        while (hole.Object().Position() != to) {
            hole.Object().SetPosition(engine::MoveTowards(hole.Object().Position(), to, stride));
            RunFrames();
        }
    }

    engine::Ref<game::ABTestLoader> config;
    engine::Ref<RecordingMatch> match;
    engine::Ref<engine::SceneObject> map;
};
