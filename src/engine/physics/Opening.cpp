/*
 * Holds bodies through a list here and a pointer in each body, which Take and Release change
 * together, and is known to the dynamics between OnEnable and OnDisable.
 */
#include "engine/physics/Opening.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float Opening::Diameter() const {
    return std::abs(Object().WorldScale().x);
}

void Opening::Take(RigidBody& body) {
    if (body._opening == this || !IsRunning() || !body.IsRunning()) {
        return;
    }
    if (body._opening) {
        body._opening->Release(body);
    }
    body._opening = this;
    _held.push_back(&body);
    body.Wake();
}

void Opening::Release(RigidBody& body) {
    if (std::erase(_held, &body) > 0) {
        body._opening = nullptr;
        body._carry = 0;
    }
}

void Opening::OnEnable() {
    _serial = PhysicsWorld::Get().NextSerial();
    _position = _previous = Object().Position();
    PhysicsWorld::Get().dynamics.Add(*this);
}

void Opening::OnDisable() {
    // Release takes the body out of the list, so the loop draws from the end until none is left
    // rather than walk it.
    while (!_held.empty()) {
        Release(*_held.back());
    }
    PhysicsWorld::Get().dynamics.Remove(*this);
}

} // namespace engine
