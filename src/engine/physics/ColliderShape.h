#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

/// A convex solid in its object's own space: a core, either a box or a hull, grown by a radius. Copies share
/// their hull, so make a shape once and hand it to every object of a kind.
class ColliderShape {
public:
    using Points = std::vector<Vec3>;

    static ColliderShape Box(Vec3 size, Vec3 center = Vec3(0));
    /// Its radius follows the object's largest scale.
    static ColliderShape Sphere(float radius, Vec3 center = Vec3(0));
    /// Upright. `length` lies between the centres of its two caps and follows the y scale; the radius follows
    /// the larger of the other two.
    static ColliderShape Capsule(float radius, float length, Vec3 center = Vec3(0));
    /// Upright. Stands in for a cylinder, which would never stop rolling.
    static ColliderShape Prism(float radius, float height, Vec3 center = Vec3(0), int sides = 8);
    /// Keep the points few: two dozen at most.
    static ColliderShape Hull(Points points, Vec3 centerOfMass);
    /// A cheap outline of a model that stands steadily upright: a box if the model nearly fills one, else a
    /// small hull with a flat foot and its weight above that foot.
    static ColliderShape Around(std::span<const Vec3> vertices);

    /// Also the centre of mass.
    Vec3 Center() const { return _center; }
    /// Half the size of the core's box.
    Vec3 HalfCore() const { return _halfCore; }
    float Radius() const { return _radius; }
    /// Relative to the centre. None when the core is a box.
    const std::shared_ptr<const Points>& HullPoints() const { return _hull; }

private:
    Vec3 _center{0};
    Vec3 _halfCore{0};
    float _radius = 0;
    std::shared_ptr<const Points> _hull;
};

} // namespace engine
