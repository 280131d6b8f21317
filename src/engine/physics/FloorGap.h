#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class RigidBody;

/// A round gap in a level floor, which may move and grow. Its object's position is the middle of the gap, at
/// the height of the floor, and its object's x scale in the world is the diameter.
///
/// To let a body fall in, move it to a layer that meets this object's layer but not the floor's, and Take it.
/// It then stands on a rim around the gap instead of the floor. The rim exists only for the bodies that this
/// gap holds, so gaps may overlap and share layers. As a body sinks it is carried along with the gap,
/// and once well in it passes through everything that the gap does not hold.
class FloorGap : public Component {
public:
    float Diameter() const;

    /// Keeps the body awake until it is released, taken by another gap, or either is switched off.
    void Take(RigidBody& body);
    /// Harmless for a body that it does not hold.
    void Release(RigidBody& body);
    /// In the order they were taken.
    const std::vector<RigidBody*>& Held() const { return _held; }

private:
    friend class Dynamics;
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<RigidBody*> _held;
    // Where it was in the last two steps.
    Vec3 _position{0};
    Vec3 _previous{0};
    std::uint32_t _serial = 0;
};

} // namespace engine
