/*
 * Tests whether things and spots on the map leave each other enough room. A `Footprint` holds hull
 * points in map space, and the tests project them onto a few horizontal axes, looking for one
 * along which the two stay apart. Height comes in by slicing both hulls to the span that they
 * share. `FootprintGrid` is the coarse stage before that: `Near` picks candidates by circle and
 * variant, and does not run the tests on the points.
 */
#include "match/core/maps/format/Footprint.h"

#include "engine/core/Collections.h"
#include "engine/core/Vectors.h"

namespace game {

using namespace engine;

namespace {

using Points = std::vector<Vec3>;

constexpr float CELL_SIZE = 12;
// Spread over half a turn, 22.5 degrees apart, since the opposite direction would give the same
// answer.
constexpr int AXES = 8;
/// Heights this close are level with each other.
constexpr float LEVEL = 0.06f;
constexpr float SPOT_HEIGHT = 2;

// Least and greatest, as x and y. No points leave the range inverted, which `AreParted` then takes
// as far apart from everything.
Vec2 RangeAlong(const Points& points, Vec2 axis) {
    Vec2 range(1e9f, -1e9f);
    for (Vec3 point : points) {
        const float along = glm::dot(ToVector2(point), axis);
        range = {std::min(range.x, along), std::max(range.y, along)};
    }
    return range;
}

/// Whether a line along one of the axes of something turned by `yaw` parts the two by `gap`.
bool AreParted(const Points& a, const Points& b, float yaw, float gap) {
    for (int i = 0; i < AXES; ++i) {
        const float angle = glm::radians(yaw) + PI * i / AXES;
        const Vec2 axis(std::sin(angle), std::cos(angle));
        const Vec2 first = RangeAlong(a, axis);
        const Vec2 second = RangeAlong(b, axis);
        // Ranges 0..2 and 3..5 are 1 apart; 0..2 and 1.5..4 give -0.5, which still passes for a
        // `gap` of -1.
        if (std::max(first.x - second.y, second.x - first.y) >= gap) {
            return true;
        }
    }
    return false;
}

/// Points whose hull is the part of the hull of these that lies between two heights.
Points Slice(const Points& points, float low, float high) {
    Points slice;
    for (Vec3 from : points) {
        if (from.y >= low && from.y <= high) {
            slice.push_back(from);
        }
        // Pairs every point with every other, not just along edges: the extra cuts lie inside the
        // hull and do not change it.
        for (Vec3 to : points) {
            for (float cut : {low, high}) {
                if (from.y < cut && to.y > cut) {
                    slice.push_back(glm::mix(from, to, InverseLerp(from.y, to.y, cut)));
                }
            }
        }
    }
    return slice;
}

// Floor, not truncation, so that squares below zero stay distinct. Center (10, 3) with radius 5
// covers x 0..1 and z -1..0, four squares.
std::vector<std::pair<int, int>> CellsAround(Vec2 center, float radius) {
    const IVec2 first = glm::floor((center - radius) / CELL_SIZE);
    const IVec2 last = glm::floor((center + radius) / CELL_SIZE);
    std::vector<std::pair<int, int>> cells;
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.y; z <= last.y; ++z) {
            cells.emplace_back(x, z);
        }
    }
    return cells;
}

} // namespace

// `top` starts from `bottom`, so `bottom` must stay declared before it in the struct.
Footprint::Footprint(const Thing& thing)
    : center(ToVector2(thing.position)), yaw(thing.yaw),
      bottom(thing.position.y + thing.kind->bounds.min.y * thing.scale), top(bottom), variant(thing.variant) {
    for (const Mat4 pose = thing.Pose(); Vec3 corner : thing.kind->hull) {
        const Vec3 point = points.emplace_back(pose * Vec4(corner, 1));
        radius = std::max(radius, glm::distance(ToVector2(point), center));
        top = std::max(top, point.y);
    }
}

Footprint::Footprint(const Spot& spot) : center(spot.position), radius(spot.radius), top(SPOT_HEIGHT) {
    for (Vec2 edge : Contour::Ellipse(Vec2(radius)).points) {
        points.insert(points.end(), {OnGround(center + edge), OnGround(center + edge) + UP * top});
    }
}

bool Footprint::Crowds(const Footprint& other, float gap) const {
    return !AreParted(points, other.points, yaw, gap) && !AreParted(points, other.points, other.yaw, gap);
}

bool Footprint::Intersects(const Footprint& other, float gap) const {
    const float low = std::max(bottom, other.bottom);
    const float high = std::min(top, other.top);
    // Slices lie within the full hulls, so whatever parts the hulls parts them too, and `Crowds`
    // can save the slicing.
    if (high - low < LEVEL || !Crowds(other, gap)) {
        return false;
    }
    const Points own = Slice(points, low, high);
    const Points theirs = Slice(other.points, low, high);
    return !AreParted(own, theirs, yaw, gap) && !AreParted(own, theirs, other.yaw, gap);
}

// The negative gap asks that the point lie more than `LEVEL` inside the top slice along each axis,
// so a narrow tip carries nothing.
bool Footprint::CanCarry(Vec2 point) const {
    return glm::distance(point, center) <= radius &&
           !AreParted(Slice(points, top - LEVEL, top), {OnGround(point)}, yaw, -LEVEL);
}

// Listed in every square that its circle's bounding box touches. Adding may move the stored
// footprints, so references from `operator[]` must not be kept across it.
void FootprintGrid::Add(Footprint footprint) {
    for (const auto& cell : CellsAround(footprint.center, footprint.radius)) {
        _cells[cell].push_back(CountOf(_all));
    }
    _all.push_back(std::move(footprint));
}

std::vector<int> FootprintGrid::Near(const Footprint& footprint, float gap) const {
    const auto isNear = [&](int index) {
        const Footprint& other = _all[index];
        return glm::distance(other.center, footprint.center) < other.radius + footprint.radius + gap &&
               CanCoexist(other.variant, footprint.variant);
    };
    std::vector<int> near;
    for (const auto& cell : CellsAround(footprint.center, footprint.radius + gap)) {
        if (const auto found = _cells.find(cell); found != _cells.end()) {
            std::ranges::copy_if(found->second, std::back_inserter(near), isNear);
        }
    }
    // A neighbour that spans several squares is found once in each; sorting brings the repeats
    // together and restores the order added.
    std::ranges::sort(near);
    near.erase(std::unique(near.begin(), near.end()), near.end());
    return near;
}

} // namespace game
