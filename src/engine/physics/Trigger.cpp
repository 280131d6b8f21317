/*
 * Tracks what is inside a trigger and fires signals as that changes. ReportLeavers drops visitors
 * that are gone; ReportVisitors then searches the grid and lets Greet tell newcomers from those
 * that stay. Both share the sorted visitor list, which is changed before a signal fires, since
 * listeners may alter it too.
 */
#include "engine/physics/Trigger.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Trigger::OnEnable() {
    Collider::OnEnable();
    PhysicsWorld::Get().triggers.emplace_back(this);
}

void Trigger::OnDisable() {
    Collider::OnDisable();
    std::erase(PhysicsWorld::Get().triggers, this);
    _visitors.clear();
}

bool Trigger::CanSense(const Collider& other) const {
    // The first Body() test lets two colliders without a body sense each other, though their
    // bodies compare equal.
    return IsRunning() && other.IsRunning() && &other != this && !(Body() && Body() == other.Body()) &&
           other.Object().GetLayer().IsIn(Physics::LayersMet(Object().GetLayer()));
}

void Trigger::ReportLeavers() {
    // Firing waits until the erasing is done, because a listener that disables this trigger clears
    // the list.
    std::vector<Collider*> leavers;
    std::erase_if(_visitors, [&](const Visitor& visitor) {
        Collider* other = visitor.collider.Get();
        if (!other || other->Serial() != visitor.serial || !CanSense(*other)) {
            return true;
        }
        const Volume& volume = other->KnownVolume();
        const bool left = KnownVolume().IsFlat() || volume.IsFlat() || !KnownVolume().Overlaps(volume);
        if (left) {
            leavers.push_back(other);
        }
        return left;
    });
    for (Collider* other : leavers) {
        const Ref<RigidBody> body = other->Body();
        Left.Fire(*other);
        if (body) {
            body->LeftTrigger.Fire(*this);
        }
    }
}

void Trigger::ReportVisitors() {
    if (KnownVolume().IsFlat()) {
        return;
    }
    // The search goes by bounds; Greet makes the exact test.
    auto near = PhysicsWorld::Get().grid.Find(KnownVolume().bounds, Physics::LayersMet(Object().GetLayer()));
    std::ranges::sort(near, {}, &Collider::Serial);
    for (Collider* other : near) {
        // Asked each time, because any listener may change layers or switch things off.
        if (CanSense(*other)) {
            Greet(*other);
        }
    }
}

void Trigger::Greet(Collider& other) {
    // Also the place where a newcomer keeps the list sorted.
    const auto place = std::ranges::lower_bound(_visitors, other.Serial(), {}, &Visitor::serial);
    if (place != _visitors.end() && place->serial == other.Serial()) {
        Stayed.Fire(other);
    } else if (KnownVolume().Overlaps(other.KnownVolume())) {
        // Must precede the signals: a listener may change the list and invalidate the iterator.
        _visitors.insert(place, {other.Serial(), other});
        const Ref<RigidBody> body = other.Body();
        Entered.Fire(other);
        if (body) {
            body->EnteredTrigger.Fire(*this);
        }
    }
}

} // namespace engine
