#pragma once

#include "engine/physics/ColliderShape.h"

namespace engine {

class SceneObject;

/// A shape as it lies in the world.
struct Volume {
    Vec3 center{0};
    Quat rotation = NO_ROTATION;
    Vec3 scale{1};
    /// Both in world units.
    Vec3 halfCore{0};
    float radius = 0;
    /// Belongs to the shape, and is not scaled.
    const ColliderShape::Points* hull = nullptr;
    Bounds bounds;

    static Volume Of(const ColliderShape& shape, const SceneObject& object);
    static Volume Ball(Vec3 center, float radius);

    /// Scaled to nothing along some axis. Such a volume meets nothing.
    bool IsFlat() const;
    /// The point of the core, without the radius, that is nearest to `point`: `point` itself when inside.
    Vec3 NearestCorePoint(Vec3 point) const;
    bool Overlaps(const Volume& other) const;
};

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.x <= b.max.x && b.min.x <= a.max.x &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

inline Bounds Widened(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

} // namespace engine
