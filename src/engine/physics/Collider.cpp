/*
 * Ties a collider to its nearest running body and to the grid. Pose changes only mark it stale,
 * and the grid's next refresh measures it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Collider::SetShape(ColliderShape shape) {
    _shape = std::move(shape);
    if (IsRunning()) {
        // At once, because the known volume may point into the old shape.
        Measure();
        _revision = PhysicsWorld::Get().NextSerial();
        OnPoseChanged();
    }
}

RigidBody* Collider::Body() const {
    return _body.Get();
}

void Collider::OnEnable() {
    _serial = _revision = PhysicsWorld::Get().NextSerial();
    FindBody();
    OnPoseChanged();
}

void Collider::OnDisable() {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Must precede Remove, which empties the cells. Empty cells mean that the grid does not list
    // it.
    if (_solid && _cells != Cells{}) {
        world.dynamics.WakeWhatRestsOn(_volume.bounds);
    }
    world.grid.Remove(*this);
    // Once the collider has stopped running this finds no body, and so unlinks it.
    FindBody();
}

void Collider::OnPoseChanged() {
    if (IsRunning()) {
        PhysicsWorld::Get().grid.MarkStale(*this);
    }
}

void Collider::FindBody() {
    RigidBody* nearest = IsRunning() ? Object().GetInParents<RigidBody>() : nullptr;
    RigidBody* body = nearest && nearest->IsRunning() ? nearest : nullptr;
    if (_body == body) {
        return;
    }
    if (_body) {
        std::erase(_body->_colliders, this);
    }
    _body = body;
    if (body) {
        body->_colliders.push_back(this);
    }
}

void Collider::Measure() {
    const Vec3 scale = _volume.scale;
    _volume = Volume::Of(_shape, Object());
    // Moving and turning keep the revision; only a new scale changes it here.
    if (_volume.scale != scale) {
        _revision = PhysicsWorld::Get().NextSerial();
    }
}

} // namespace engine
