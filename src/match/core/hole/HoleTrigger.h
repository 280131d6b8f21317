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
/// enough, and gives it back to whatever gets away. What is too big is kept to the rim, never over the pit.
class HoleTrigger : public engine::Component {
public:
    /// Raised on every contact.
    engine::Signal<> disableAutoRun;

    void SetLayerOnEnter(engine::Layer layer) { _layerOnEnter = layer; }
    /// The largest required size that it takes.
    void SetMinimumSize(int size) { _currentSize = size; }
    /// The largest size of thing it takes now.
    int MinimumSize() const { return _currentSize; }
    bool IsHoleCorked() const;

    /// For a hole that closes: what is well down goes on falling, and the rest is back on the ground.
    void LetGoOfEverything();

private:
    void Build() override;
    void OnStart() override;

    /// What the hole would take, were it big enough.
    FallingObject* Candidate(const engine::Collider& collider) const;
    bool TrySwallow(engine::Collider& collider);
    /// A thing too big to go down, whose middle has come over the opening, is shoved back to the edge, where
    /// it rests on the rim. What covers the whole opening stands on the rim already, and a thing on a path
    /// keeps to its path.
    void KeepOnTheRim(const engine::Collider& collider) const;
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
