#pragma once

#include "engine/physics/Collider.h"

#include <array>
#include <map>

class btCollisionShape;

namespace engine {

/// Makes Bullet's shapes when they are first needed, and shares them. Private to physics.
class SolverShapes {
public:
    using Shared = std::shared_ptr<btCollisionShape>;

    /// Around the collider's centre, at its known scale.
    Shared Of(const Collider& collider);
    /// The solid ones as one shape, around `center` and in the frame turned by `rotation`.
    Shared Joined(const std::vector<Collider*>& colliders, Vec3 center, Quat rotation);
    /// A wide, deep ring whose top is at height 0.
    static Shared Rim(float diameter);

private:
    /// Holds on to the hull, so that its address cannot come to mean another.
    using Key = std::pair<std::shared_ptr<const ColliderShape::Points>, std::array<float, 4>>;

    std::map<Key, Shared> _made;
};

} // namespace engine
