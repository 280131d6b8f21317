#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {
class Collider;
class RigidBody;
class Trigger;
} // namespace engine

namespace game {

class FallingObject;
class Hole;

/// Decides what a hole swallows: it takes the ground from under whatever is over the opening and small
/// enough, and gives it back to whatever gets away.
class HoleTrigger : public engine::Component {
public:
    /// Raised on every contact.
    engine::Signal<> disableAutoRun;

    void SetLayerOnEnter(engine::Layer layer) { _layerOnEnter = layer; }
    /// The largest required size that it takes.
    void SetMinimumSize(int size) { _currentSize = size; }
    bool IsHoleCorked() const;

    /// For a hole that closes: what is well down goes on falling, and the rest is back on the ground.
    void LetGoOfEverything();

private:
    void Build() override;
    void OnStart() override;

    FallingObject* Swallowable(const engine::Collider& collider) const;
    bool TrySwallow(engine::Collider& collider);
    void OnEntered(engine::Collider& collider);
    void OnLeft(engine::Collider& collider);
    void PutBack(engine::Collider& collider);

    bool IsEasySwallowLive() const;
    void PullIn(FallingObject& fo, engine::RigidBody& body);

    engine::Ref<Hole> _parentHole;
    engine::Ref<engine::Trigger> _capsuleCollider;
    engine::Layer _layerOnEnter;
    int _currentSize = 0;
};

} // namespace game
