#pragma once

#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"

namespace tools {

struct PlaygroundOptions {
    int level = 1;
    int holes = 1;
    int things = 400;
    /// If given, the field holds one of these and nothing else, and the hole drives under it.
    std::string model;
    /// The first hole is steered by the arrow keys, and P and M change its level.
    bool keys = false;
};

/// Holes that circle a field of things, swallow them and grow.
class Playground final : public game::BaseGameManager {
public:
    explicit Playground(PlaygroundOptions options) : _options(std::move(options)) {}

    int Captures() const { return _captures; }

    void GameEnd(bool, int) override {}
    void RegisterFallingObject(game::FallingObject& fo) override;
    void UnregisterFallingObject(game::FallingObject&) override {}
    void ProcessCapture(game::FallingObjectBehaviour& fob, int holeId) override;
    void ProcessKill(int killerHoleId, int victimHoleId) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    float FieldSide() const;
    void LayGround();
    void FillField();
    void AddHole(int id);

    PlaygroundOptions _options;
    std::vector<engine::Ref<game::Hole>> _holes;
    engine::Ref<engine::SceneObject> _camera;
    float _cameraLevel = 1;
    int _captures = 0;
};

} // namespace tools
