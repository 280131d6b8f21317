#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class RigidBody;
class Trigger;
} // namespace engine

namespace game {

class BaseGameManager;
class FallingObject;
class Hole;

/// Follows a FallingObject down a hole, reports it to the match once, and then gets rid of it.
class FallingObjectBehaviour : public engine::Component {
public:
    static constexpr int NO_HOLE = -1;

    /// It has reached the bottom of a pit. Once in its life.
    engine::Signal<Hole&> Eaten;

    void SetGameManager(BaseGameManager* manager);
    void SetFallingObject(game::FallingObject& fo);
    game::FallingObject& FallingObject() const;
    /// Whether it has been reported.
    bool IsDestroyed() const { return _isDestroyed; }

    /// Whether a bot of that level may aim for it.
    bool IsValidTarget(int level) const;
    engine::SceneObject& GetTargetTransform() const { return Object(); }

    /// Reports it, and lets it fall out of sight before it goes.
    void DisableObject();
    /// Reports it, and it goes at once.
    void ForceDisableObject();

protected:
    void OnCreate() override;
    virtual void DestroyObject() = 0;
    void BeginNewLife();

    engine::Ref<engine::RigidBody> _rigid;

private:
    void OnEnteredTrigger(engine::Trigger& trigger);
    void OnLeftTrigger(engine::Trigger& trigger);
    Hole* HolderOwning(const engine::Trigger& trigger) const;
    bool ReportCapture();

    engine::Ref<BaseGameManager> _gameManager;
    engine::Ref<game::FallingObject> _fallingObject;
    engine::RoutineHandle _disposal;
    int _holeId = NO_HOLE;
    bool _isDestroyed = false;
};

/// For pooled objects.
class DeactivableFallingObject final : public FallingObjectBehaviour {
    void OnEnable() override;
    void DestroyObject() override;
};

class DestroyableFallingObject final : public FallingObjectBehaviour {
    void DestroyObject() override;
};

/// Comes back where it first stood on the map.
class RespawnableFallingObject final : public FallingObjectBehaviour {
public:
    static constexpr float DELAY_TO_RESPAWN = 30;

    void Respawn();

private:
    void OnStart() override;
    void DestroyObject() override;

    // Relative to its parent, because the map is turned after its objects have started.
    engine::Vec3 _savedPosition{0};
    engine::Quat _savedRotation = engine::NO_ROTATION;
};

} // namespace game
