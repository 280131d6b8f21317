/*
 * Builds collision shapes as a box core or a point hull, grown by a radius. Spheres and capsules
 * are boxes without width, and prisms are hulls. Around measures a model's foot and upper part,
 * then chooses a box or a small hull.
 */
#include "engine/physics/ColliderShape.h"

#include "engine/core/Check.h"

#include <array>

namespace engine {
namespace {

/// Thinner things slip through the floor.
constexpr float MIN_THICKNESS = 0.1f;
/// The lowest share of a model's height, which counts as what it stands on.
constexpr float FOOT_HEIGHT = 0.12f;
/// A foot is at least this share of the model's width, so that a tree survives a gentle nudge.
constexpr float MIN_FOOT_WIDTH = 0.3f;
/// A model is a box if its foot and its upper part each span this share of its width and of its depth.
constexpr float BOX_FILL = 0.72f;
// Where the centre of mass lies, as a share of the model's height above its lowest point.
constexpr float WEIGHT_HEIGHT = 0.45f;

/// Towards the sides, the upright edges, the upper corners and the top of a cube.
constexpr std::array<Vec3, 13> OUTLINE_DIRECTIONS{{{1, 0, 0},
                                                   {-1, 0, 0},
                                                   {0, 0, 1},
                                                   {0, 0, -1},
                                                   {1, 0, 1},
                                                   {1, 0, -1},
                                                   {-1, 0, 1},
                                                   {-1, 0, -1},
                                                   {1, 1.5f, 1},
                                                   {1, 1.5f, -1},
                                                   {-1, 1.5f, 1},
                                                   {-1, 1.5f, -1},
                                                   {0, 1, 0}}};

// Needs at least one point, because it starts from the first.
Bounds BoundsOf(std::span<const Vec3> points) {
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) {
        bounds = bounds.United({point, point});
    }
    return bounds;
}

/// Around the points between two heights; there must be one.
Bounds SliceOf(std::span<const Vec3> points, float low, float high) {
    ColliderShape::Points slice;
    std::ranges::copy_if(points, std::back_inserter(slice),
                         [=](Vec3 p) { return p.y >= low && p.y <= high; });
    return BoundsOf(slice);
}

// A model 10 wide needs a slice at least 7.2 wide, and likewise in depth.
bool Fills(const Bounds& slice, Vec3 size) {
    return slice.Size().x >= size.x * BOX_FILL && slice.Size().z >= size.z * BOX_FILL;
}

ColliderShape::Points CornersOfFoot(const Bounds& foot, Vec3 modelSize) {
    // A tree 4 wide on a trunk 0.4 wide gets a foot 1.2 wide, 0.6 to each side of the trunk's
    // middle.
    const Vec3 half = glm::max(foot.Size(), modelSize * MIN_FOOT_WIDTH) * 0.5f;
    const Vec3 middle{foot.Center().x, foot.min.y, foot.Center().z};
    return {middle + Vec3(half.x, 0, half.z), middle + Vec3(half.x, 0, -half.z),
            middle + Vec3(-half.x, 0, half.z), middle + Vec3(-half.x, 0, -half.z)};
}

void AddOutline(ColliderShape::Points& hull, std::span<const Vec3> vertices, Vec3 size) {
    for (const Vec3& direction : OUTLINE_DIRECTIONS) {
        // Dividing by the size treats every model as a unit cube, so that the directions suit tall
        // and wide ones alike. The caller's minimum thickness rules out division by zero.
        const Vec3 point =
            std::ranges::max(vertices, {}, [&](Vec3 p) { return glm::dot(p / size, direction); });
        // Skips points within a tenth of the model's size of one already in the hull, which keeps
        // the hull small.
        const auto isNear = [&](Vec3 other) { return LengthSquared((other - point) / size) < 0.01f; };
        if (std::ranges::none_of(hull, isNear)) {
            hull.push_back(point);
        }
    }
}

} // namespace

ColliderShape ColliderShape::Box(Vec3 size, Vec3 center) {
    ColliderShape shape;
    shape._center = center;
    shape._halfCore = size * 0.5f;
    return shape;
}

ColliderShape ColliderShape::Sphere(float radius, Vec3 center) {
    return Capsule(radius, 0, center);
}

ColliderShape ColliderShape::Capsule(float radius, float length, Vec3 center) {
    // The core is an upright line, and the radius gives it its girth. At length 0 it is a point,
    // hence a sphere.
    ColliderShape shape = Box({0, length, 0}, center);
    shape._radius = radius;
    return shape;
}

ColliderShape ColliderShape::Prism(float radius, float height, Vec3 center, int sides) {
    Points points;
    for (int side = 0; side < sides; ++side) {
        // The half step turns flat sides, not corners, towards the axes when there are 8 sides.
        // The radius reaches to the corners.
        const Vec3 corner = center + FromYaw((side + 0.5f) * 360 / sides) * FORWARD * radius;
        points.push_back(corner - UP * height * 0.5f);
        points.push_back(corner + UP * height * 0.5f);
    }
    return Hull(std::move(points), center);
}

ColliderShape ColliderShape::Hull(Points points, Vec3 centerOfMass) {
    Check(points.size() >= 4, "A hull needs four points");
    // The stored centre is the centre of mass, which need not be the middle of the bounds. The
    // points are made relative to it below.
    ColliderShape shape = Box(BoundsOf(points).Size(), centerOfMass);
    for (Vec3& point : points) {
        point -= centerOfMass;
    }
    shape._hull = std::make_shared<const Points>(std::move(points));
    return shape;
}

ColliderShape ColliderShape::Around(std::span<const Vec3> vertices) {
    if (vertices.empty()) {
        // Without vertices, a unit cube that stands on the origin.
        return Box(Vec3(1), UP * 0.5f);
    }
    const Bounds all = BoundsOf(vertices);
    const Vec3 size = glm::max(all.Size(), MIN_THICKNESS);
    // Neither slice can be empty, since each includes the model's lowest or highest point.
    const Bounds foot = SliceOf(vertices, all.min.y, all.min.y + size.y * FOOT_HEIGHT);
    const Bounds upper = SliceOf(vertices, all.max.y - size.y * 0.3f, all.max.y);
    // The sizes differ only if some side was below the minimum thickness, and such a model always
    // becomes a box.
    if (size != all.Size() || (Fills(foot, size) && Fills(upper, size))) {
        // A thickened box grows upwards from the model's lowest point: a sheet 0.02 high at 0
        // reaches from 0 to 0.1.
        return Box(size, {all.Center().x, all.min.y + size.y * 0.5f, all.Center().z});
    }
    // The foot comes first, so that outline points close to its corners are dropped and the base
    // stays flat.
    Points hull = CornersOfFoot(foot, size);
    AddOutline(hull, vertices, size);
    return Hull(std::move(hull), {foot.Center().x, all.min.y + size.y * WEIGHT_HEIGHT, foot.Center().z});
}

} // namespace engine
