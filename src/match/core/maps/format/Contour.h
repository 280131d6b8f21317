#pragma once

#include "engine/core/Rect.h"
#include "engine/motion/Spline.h"

#include <vector>

namespace game {

/// A line on the ground, through (x, z) points.
struct Contour {
    /// Both run clockwise around the origin, seen from above.
    static Contour Rectangle(engine::Vec2 size);
    static Contour Ellipse(engine::Vec2 radii);

    int SegmentCount() const { return static_cast<int>(points.size()) - !closed; }
    /// Wraps round.
    engine::Vec2 Point(int index) const { return points[(index + points.size()) % points.size()]; }
    engine::Rect Box() const;
    bool Contains(engine::Vec2 point) const;
    engine::Vec2 Nearest(engine::Vec2 point) const;
    float DistanceTo(engine::Vec2 point) const { return glm::distance(Nearest(point), point); }
    /// From its line, and negative outside.
    float DepthOf(engine::Vec2 point) const { return DistanceTo(point) * (Contains(point) ? 1.0f : -1.0f); }
    bool IsClockwise() const;
    engine::Spline ToSpline() const;

    Contour Posed(const engine::Mat4& pose) const;
    Contour Rounded(float radius) const;
    Contour Smoothed() const;
    /// Outward, or to the left of an open one.
    Contour Grown(float distance) const;
    /// An open one, with both ends pushed on.
    Contour Lengthened(float distance) const;
    /// The part of this closed one that lies inside a convex one.
    Contour ClippedTo(const Contour& convex) const;
    /// Four-cornered pieces that together make a band along it.
    std::vector<Contour> Band(float width) const;

    std::vector<engine::Vec2> points;
    bool closed = true;
};

inline engine::Vec3 OnGround(engine::Vec2 point) {
    return {point.x, 0, point.y};
}

/// Of a level direction.
inline float HeadingOf(engine::Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

} // namespace game
