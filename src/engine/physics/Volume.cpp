/*
 * Places collider shapes in the world and measures between them. A volume is a core, either a box
 * or a hull, grown by a radius: a ball's core is a point, a capsule's a line. Distances are taken
 * between cores, and the radii count only afterwards. GapBetweenCores passes the cores to Bullet
 * through CoreShape, for Overlaps and for the nearest point of a hull.
 */
#include "engine/physics/Volume.h"

#include "engine/physics/BulletMath.h"
#include "engine/scene/SceneObject.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <optional>

namespace engine {
namespace {

constexpr float FLAT_SCALE = 1e-3f;

/// Shows a volume's core to Bullet's distance test, without building anything.
class CoreShape final : public btConvexInternalShape {
public:
    // Keeps a reference, so the volume must outlive it. The custom type makes Bullet call the
    // overrides here instead of its built-in code for known shapes.
    explicit CoreShape(const Volume& volume) : _volume(volume) { m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE; }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        const Vec3 way = FromBullet(direction);
        if (!_volume.hull) {
            // Takes the corner by sign on each axis: half core (1, 2, 3) and direction (1, -2, 0)
            // give (1, -2, 3).
            return ToBullet(glm::mix(_volume.halfCore, -_volume.halfCore, glm::lessThan(way, Vec3(0))));
        }
        // Scaling the direction once ranks the points just as scaling every point would. The hull
        // must not be empty.
        const auto reach = [scaled = way * _volume.scale](Vec3 point) { return glm::dot(point, scaled); };
        return ToBullet(std::ranges::max(*_volume.hull, {}, reach) * _volume.scale);
    }

    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) {
            vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
        }
    }

    // Bullet demands an override, but a distance test has no use for inertia.
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    const Volume& _volume;
};

/// From the nearest point of `a`'s core to that of `b`'s; none when they overlap.
std::optional<Vec3> GapBetweenCores(const Volume& a, const Volume& b) {
    const CoreShape coreA(a);
    const CoreShape coreB(b);
    // Measured from a's centre, so that floats keep their precision far from the origin.
    const Vec3 apart = b.center - a.center;
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&coreA, ToBullet(Vec3(0), a.rotation), &coreB, ToBullet(apart, b.rotation),
                                   ToBullet(apart), result)) {
        return std::nullopt;
    }
    return FromBullet(result.witnesses[1] - result.witnesses[0]);
}

Bounds CoreBounds(const Volume& volume) {
    const glm::mat3 turn = glm::mat3_cast(volume.rotation);
    if (!volume.hull) {
        // The absolute matrix gives the half size of the upright box around a turned one: (1, 2,
        // 3) yawed by 90 degrees becomes (3, 2, 1).
        const Vec3 half =
            glm::mat3(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2])) * volume.halfCore;
        return {volume.center - half, volume.center + half};
    }
    Vec3 min(INFINITY);
    Vec3 max(-INFINITY);
    for (const Vec3& point : *volume.hull) {
        const Vec3 turned = turn * (point * volume.scale);
        min = glm::min(min, turned);
        max = glm::max(max, turned);
    }
    return {volume.center + min, volume.center + max};
}

} // namespace

Volume Volume::Of(const ColliderShape& shape, const SceneObject& object) {
    Volume volume{.center = object.ToWorld(shape.Center()),
                  .rotation = object.Rotation(),
                  .scale = object.WorldScale(),
                  .hull = shape.HullPoints().get()};
    const Vec3 stretch = glm::abs(volume.scale);
    const bool isBall = shape.HalfCore().y == 0;
    volume.halfCore = shape.HalfCore() * stretch;
    // A capsule's height stretches its core, not its radius. At scale (1, 3, 2) a radius of 0.5
    // becomes 1 for a capsule but 1.5 for a ball.
    volume.radius = shape.Radius() * std::max({stretch.x, stretch.z, isBall ? stretch.y : 0.0f});
    volume.bounds = Widened(CoreBounds(volume), volume.radius);
    return volume;
}

Volume Volume::Ball(Vec3 center, float radius) {
    return {.center = center, .radius = radius, .bounds = {center - radius, center + radius}};
}

bool Volume::IsFlat() const {
    // Negated this way round, a NaN scale counts as flat too.
    return !glm::all(glm::greaterThan(glm::abs(scale), Vec3(FLAT_SCALE)));
}

Vec3 Volume::NearestCorePoint(Vec3 point) const {
    if (hull) {
        // The gap leads from the core to the point, so subtracting it lands on the core.
        return point - GapBetweenCores(*this, Ball(point, 0)).value_or(Vec3(0));
    }
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    // Adds only the correction, so a point inside comes back unchanged.
    return point + rotation * (glm::clamp(local, -halfCore, halfCore) - local);
}

bool Volume::Overlaps(const Volume& other) const {
    if (!Intersect(bounds, other.bounds)) {
        return false;
    }
    // Most of what a trigger holds is well inside it, and that is quick to see.
    if (!hull && LengthSquared(NearestCorePoint(other.center) - other.center) <= radius * radius) {
        return true;
    }
    // Overlapping cores count as gap 0. Cores 0.9 apart with radii of 0.5 each overlap, as 0.9 is
    // within 1.
    return glm::length(GapBetweenCores(*this, other).value_or(Vec3(0))) <= radius + other.radius;
}

} // namespace engine
