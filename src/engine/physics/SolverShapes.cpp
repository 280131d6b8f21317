/*
 * Turns collider volumes into Bullet shapes. Of keeps a cache keyed by hull, size and radius, so
 * equal colliders share one shape, and has Make choose between hull, box, ball and capsule. Joined
 * gathers shapes from that cache into a Compound, while Rim builds its ring afresh from one wedge.
 * Shapes go out as shared pointers, so emptying the cache leaves those in use alive.
 */
#include "engine/physics/SolverShapes.h"

#include "engine/physics/BulletMath.h"

#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

constexpr float MARGIN = 0.001f;
constexpr int RIM_WEDGES = 16;
/// Things that grow leave a trail of shapes that nobody asks for again.
constexpr std::size_t MOST_SHAPES = 1024;

/// Keeps its parts alive.
class Compound final : public btCompoundShape {
public:
    // Bullet's compound stores a bare pointer to the child and does not own it, hence the second
    // list.
    void Add(SolverShapes::Shared part, const btTransform& place) {
        addChildShape(place, part.get());
        _parts.push_back(std::move(part));
    }

private:
    std::vector<SolverShapes::Shared> _parts;
};

/// With its faces worked out, a shape rests on a whole face from the first step instead of rocking on a
/// point.
SolverShapes::Shared Faceted(std::shared_ptr<btPolyhedralConvexShape> shape) {
    shape->setMargin(MARGIN);
    shape->initializePolyhedralFeatures();
    return shape;
}

SolverShapes::Shared MakeHull(const ColliderShape::Points& points, Vec3 scale) {
    auto hull = std::make_shared<btConvexHullShape>();
    hull->setMargin(MARGIN);
    for (const Vec3& point : points) {
        // The false puts off the bounding box, which is then worked out once below instead of
        // after every point.
        hull->addPoint(ToBullet(point * scale), false);
    }
    hull->recalcLocalAabb();
    return Faceted(std::move(hull));
}

SolverShapes::Shared Make(const Volume& volume) {
    if (volume.hull) {
        return MakeHull(*volume.hull, volume.scale);
    }
    // The order matters: a radius of zero means a box even if its core has no height.
    if (volume.radius == 0) {
        return Faceted(std::make_shared<btBoxShape>(ToBullet(volume.halfCore)));
    }
    if (volume.halfCore.y == 0) {
        return std::make_shared<btSphereShape>(volume.radius);
    }
    // Bullet measures a capsule between the centres of its caps: half core 0.5 and radius 0.5 give
    // height 1, and 2 from tip to tip.
    return std::make_shared<btCapsuleShape>(volume.radius, volume.halfCore.y * 2);
}

} // namespace

SolverShapes::Shared SolverShapes::Of(const Collider& collider) {
    if (_made.size() > MOST_SHAPES) {
        _made.clear();
    }
    const Volume& volume = collider.KnownVolume();
    // Hull points are stored unscaled, so the scale must be in the key; a half core has it
    // already.
    const Vec3 size = volume.hull ? volume.scale : volume.halfCore;
    // A new key gets a null entry, filled just below.
    Shared& shape = _made[{collider.GetShape().HullPoints(), {size.x, size.y, size.z, volume.radius}}];
    if (!shape) {
        shape = Make(volume);
    }
    return shape;
}

SolverShapes::Shared SolverShapes::Joined(const std::vector<Collider*>& colliders, Vec3 center,
                                          Quat rotation) {
    auto compound = std::make_shared<Compound>();
    // For a unit quaternion the conjugate is the inverse, which takes world places into the frame
    // of the joined shape.
    const Quat unturn = glm::conjugate(rotation);
    for (const Collider* collider : colliders) {
        const Volume& volume = collider->KnownVolume();
        if (collider->IsSolid() && !volume.IsFlat()) {
            compound->Add(Of(*collider),
                          ToBullet(unturn * (volume.center - center), unturn * volume.rotation));
        }
    }
    return compound;
}

SolverShapes::Shared SolverShapes::Rim(float diameter) {
    const float width = 2 * (diameter + 3);
    const float depth = diameter + 8;
    // Each wedge spans 22.5 degrees, so its sides lie at the tangent of 11.25 and meet its
    // neighbours'. For diameter 2, width is 10 and the wedge runs from radius 1 to 11, with its
    // middle at 6.
    const float halfSpread = std::tan(PI / RIM_WEDGES);
    const Vec3 middle{0, -depth / 2, (diameter + width) / 2};
    ColliderShape::Points corners;
    for (const float radius : {diameter / 2, diameter / 2 + width}) {
        for (const float y : {0.0f, -depth}) {
            // Relative to the middle, which the turned placement below adds back.
            corners.push_back(Vec3(radius * halfSpread, y, radius) - middle);
            corners.push_back(Vec3(-radius * halfSpread, y, radius) - middle);
        }
    }
    const Shared wedge = MakeHull(corners, Vec3(1));
    auto rim = std::make_shared<Compound>();
    for (int i = 0; i < RIM_WEDGES; ++i) {
        const Quat turn = FromYaw(360.0f * i / RIM_WEDGES);
        rim->Add(wedge, ToBullet(turn * middle, turn));
    }
    return rim;
}

} // namespace engine
