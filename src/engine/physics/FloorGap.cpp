/*
 * Links a gap and the bodies it holds at both ends, its list and their pointer back, and makes the
 * gap known to the dynamics only while it is enabled.
 */
#include "engine/physics/FloorGap.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float FloorGap::Diameter() const {
    return std::abs(Object().WorldScale().x);
}

void FloorGap::Take(RigidBody& body) {
    if (body._gap == this || !IsRunning() || !body.IsRunning()) {
        return;
    }
    // The old gap lets go first: its Release clears the body's pointer, and done later it would
    // wipe the new one.
    if (body._gap) {
        body._gap->Release(body);
    }
    body._gap = this;
    _held.push_back(&body);
    body.Wake();
}

void FloorGap::Release(RigidBody& body) {
    if (std::erase(_held, &body) > 0) {
        body._gap = nullptr;
        body._carry = 0;
    }
}

void FloorGap::OnEnable() {
    _serial = PhysicsWorld::Get().NextSerial();
    _position = _previous = Object().Position();
    PhysicsWorld::Get().dynamics.Add(*this);
}

void FloorGap::OnDisable() {
    while (!_held.empty()) {
        Release(*_held.back());
    }
    PhysicsWorld::Get().dynamics.Remove(*this);
}

} // namespace engine
