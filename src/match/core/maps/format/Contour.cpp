/*
 * Shapes, measures and clips lines and polygons on the ground, held as lists of (x, z) points. The
 * shaping operations are const and return a new contour, so they can be chained without touching
 * the original. Direction of travel carries meaning: `LeftOf` points outward on a clockwise
 * contour and inward on an anticlockwise one, so `Grown` and `ClippedTo` ask `IsClockwise` and
 * flip the sign to match. An open contour has one segment fewer than it has points, and its ends
 * need special care because `Point` wraps round.
 */
#include "match/core/maps/format/Contour.h"

#include "engine/core/Collections.h"
#include "engine/core/Vectors.h"
#include "match/core/maps/format/Clipping.h"

#include <glm/gtx/spline.hpp>

namespace game {

using namespace engine;

namespace {

constexpr int STEPS_PER_SPAN = 10;
/// Radians that one straight piece of a rounded corner may turn, at a radius of 1.
constexpr float CORNER_STEP = 0.5f;
/// Keeps the tip of a sharp corner within twice the distance it is grown by.
constexpr float MITRE_LIMIT = 0.5f;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// `back` and `on` run from the corner to its neighbours, so a straight line has a turn of 0, and a
// right angle has PI / 2, where `reach` equals `radius`. Capping the turn at 3 keeps the tangent
// finite at a hairpin, and 0.499 of each side keeps the arcs at its two ends from overlapping.
void AddCorner(std::vector<Vec2>& points, Vec2 corner, Vec2 back, Vec2 on, float radius) {
    const float turn = PI - std::acos(std::clamp(glm::dot(Normalized(back), Normalized(on)), -1.0f, 1.0f));
    const float reach = std::min(
        {radius * std::tan(std::min(turn, 3.0f) / 2), glm::length(back) * 0.499f, glm::length(on) * 0.499f});
    // Radius 0 ends here too, which `Rounded` relies on. Past this point turn and radius are both
    // positive, so `steps` is at least 1.
    if (reach < 0.01f) {
        points.push_back(corner);
        return;
    }
    // A rational quadratic curve with this weight is an arc of a circle.
    const float weight = std::cos(turn / 2);
    // A right angle at radius 4 takes ceil(1.57 * 2 / 0.5) = 7 steps, hence 8 points.
    for (int steps = CeilToInt(turn * std::sqrt(radius) / CORNER_STEP), i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        const float first = (1 - t) * (1 - t);
        // The corner is the curve's middle control point and also the origin here, so it adds
        // nothing to this sum and shows only in the divisor below.
        const Vec2 pull = Normalized(back) * first + Normalized(on) * t * t;
        points.push_back(corner + pull * reach / (first + 2 * t * (1 - t) * weight + t * t));
    }
}

// `inward` need not have unit length, since only the signs and the ratio of the distances matter.
Contour KeepSide(const Contour& shape, Vec2 origin, Vec2 inward) {
    Contour kept;
    for (int i = 0; i < shape.SegmentCount(); ++i) {
        const float from = glm::dot(shape.Point(i) - origin, inward);
        const float to = glm::dot(shape.Point(i + 1) - origin, inward);
        if (from >= 0) {
            kept.points.push_back(shape.Point(i));
        }
        // Strictly opposite signs, so that a point on the line itself is kept once and not added
        // again as a crossing. Distances of 3 and -1 cut at 3 / 4 of the way.
        if (from * to < 0) {
            kept.points.push_back(glm::mix(shape.Point(i), shape.Point(i + 1), from / (from - to)));
        }
    }
    return kept;
}

} // namespace

Contour Contour::Rectangle(Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {{-half, {-half.x, half.y}, half, {half.x, -half.y}}};
}

Contour Contour::Ellipse(Vec2 radii) {
    // From 12 to 96 sides, and a multiple of four so that points fall on both axes. A radius of 4
    // gives 8 * 4 = 32.
    const int sides = std::clamp(RoundToInt(4 * std::sqrt(std::max(radii.x, radii.y))), 3, 24) * 4;
    Contour ellipse;
    for (int i = 0; i < sides; ++i) {
        ellipse.points.push_back(radii * Vec2(std::sin(2 * PI * i / sides), std::cos(2 * PI * i / sides)));
    }
    return ellipse;
}

Rect Contour::Box() const {
    return clipping::BoxOf(points);
}

// Even-odd rule: flips at each segment crossed on the way toward greater x. The side from the last
// point to the first counts even for an open contour. There must be at least one point.
bool Contour::Contains(Vec2 point) const {
    bool inside = false;
    for (Vec2 from = points.back(); Vec2 to : points) {
        // One end strictly above and the other not: a corner at the point's own height is not
        // counted twice, and level segments, which would divide by zero, are skipped.
        if ((from.y > point.y) != (to.y > point.y)) {
            inside ^= point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
        }
        from = to;
    }
    return inside;
}

// Works with `point` as the origin. Starting from the first point covers a contour without
// segments, but not an empty one.
Vec2 Contour::Nearest(Vec2 point) const {
    Vec2 nearest = points.front() - point;
    for (int i = 0; i < SegmentCount(); ++i) {
        const Vec2 from = points[i] - point;
        const Vec2 span = Point(i + 1) - points[i];
        const Vec2 offset =
            from + span * Clamp01(-glm::dot(from, span) / std::max(glm::dot(span, span), 1e-9f));
        nearest = glm::dot(offset, offset) < glm::dot(nearest, nearest) ? offset : nearest;
    }
    return point + nearest;
}

// Sums signed triangles fanned out from the first point. The closing term is zero, so an open
// contour is judged as if its ends were joined.
bool Contour::IsClockwise() const {
    float area = 0;
    for (int i = 0; i < CountOf(points); ++i) {
        area += glm::dot(LeftOf(Point(i) - points[0]), Point(i + 1) - points[0]);
    }
    return area < 0;
}

Spline Contour::ToSpline() const {
    std::vector<Vec3> raised;
    std::ranges::transform(points, std::back_inserter(raised), OnGround);
    return Spline(raised, closed ? Spline::Ends::Closed : Spline::Ends::Open, Spline::Shape::Straight);
}

Contour Contour::Posed(const Mat4& pose) const {
    Contour posed = *this;
    for (Vec2& point : posed.points) {
        point = ToVector2(pose * Vec4(OnGround(point), 1));
    }
    return posed;
}

Contour Contour::Rounded(float radius) const {
    Contour rounded{.closed = closed};
    for (int i = 0; i < CountOf(points); ++i) {
        const bool isEnd = !closed && (i == 0 || i == SegmentCount());
        AddCorner(rounded.points, points[i], Point(i - 1) - points[i], Point(i + 1) - points[i],
                  isEnd ? 0 : radius);
    }
    return rounded;
}

Contour Contour::Smoothed() const {
    const auto at = [this](int i) { return closed ? Point(i) : GetClamped(points, i); };
    Contour smooth{.closed = closed};
    // An open line of 3 points gives 2 * 10 + 1 = 21, the extra one landing on the last point. A
    // closed one needs no extra, as it wraps to its start.
    for (int step = 0; step < SegmentCount() * STEPS_PER_SPAN + !closed; ++step) {
        const int i = step / STEPS_PER_SPAN;
        const float t = static_cast<float>(step % STEPS_PER_SPAN) / STEPS_PER_SPAN;
        smooth.points.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
    }
    return smooth;
}

Contour Contour::Grown(float distance) const {
    const float leftward = closed && !IsClockwise() ? -distance : distance;
    Contour grown = *this;
    for (int i = 0; i < CountOf(points); ++i) {
        Vec2 before = LeftOf(Normalized(points[i] - Point(i - 1)));
        Vec2 after = LeftOf(Normalized(Point(i + 1) - points[i]));
        // The ends of an open line have one real neighbour, so the normal of their single segment
        // stands in for the one that wrapped round.
        before = !closed && i == 0 ? after : before;
        after = !closed && i == SegmentCount() ? before : after;
        // At a right angle the divisor is 1 and the two unit normals add up, so both sides move by
        // exactly `distance`; on a straight line it is 2 / 2.
        grown.points[i] += (before + after) * leftward / std::max(1 + glm::dot(before, after), MITRE_LIMIT);
    }
    return grown;
}

Contour Contour::Lengthened(float distance) const {
    Contour longer = *this;
    if (!closed) {
        longer.points.front() += Normalized(Point(0) - Point(1)) * distance;
        longer.points.back() += Normalized(Point(-1) - Point(-2)) * distance;
    }
    return longer;
}

Contour Contour::ClippedTo(const Contour& convex) const {
    const float inward = convex.IsClockwise() ? -1 : 1;
    Contour kept = *this;
    for (int i = 0; i < convex.SegmentCount(); ++i) {
        // Each pass cuts what the previous sides left; once nothing is left, the rest pass the
        // empty contour through.
        kept = KeepSide(kept, convex.Point(i), LeftOf(convex.Point(i + 1) - convex.Point(i)) * inward);
    }
    return kept;
}

std::vector<Contour> Contour::Band(float width) const {
    const Contour left = Grown(width / 2);
    const Contour right = Grown(-width / 2);
    std::vector<Contour> pieces;
    for (int i = 0; i < SegmentCount(); ++i) {
        const Vec2 way = Point(i + 1) - Point(i);
        // Neighbouring pieces share their corners on both edges, so the band has no gaps at bends.
        Contour piece{{left.Point(i), left.Point(i + 1), right.Point(i + 1), right.Point(i)}};
        // On the inside of a bend that is tighter than the band, a side runs backward and would cross it.
        if (glm::dot(piece.points[1] - piece.points[0], way) < 0) {
            std::swap(piece.points[0], piece.points[1]);
        }
        if (glm::dot(piece.points[2] - piece.points[3], way) < 0) {
            std::swap(piece.points[2], piece.points[3]);
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace game
