#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A collider that stops nothing and reports the colliders inside it: solid or not, resting or moving, other
/// triggers too, on every layer that its own meets. It overlooks those of its own body.
///
/// In each step all triggers first report what left, then what entered or stayed; triggers and colliders take
/// their turns in the order they were enabled. A contact that ends because one side is switched off, is
/// destroyed or moves to a layer that the other does not meet ends without a word.
class Trigger : public Collider {
public:
    explicit Trigger(ColliderShape shape) : Collider(std::move(shape), false) {}

    Signal<Collider&> Entered;
    /// In every step after the one in which it entered.
    Signal<Collider&> Stayed;
    Signal<Collider&> Left;

private:
    friend class PhysicsWorld;

    struct Visitor {
        std::uint32_t serial;
        Ref<Collider> collider;
    };

    void OnEnable() override;
    void OnDisable() override;

    bool CanSense(const Collider& other) const;
    void ReportLeavers();
    void ReportVisitors();
    void Greet(Collider& other);

    /// Sorted by serial.
    std::vector<Visitor> _visitors;
};

} // namespace engine
