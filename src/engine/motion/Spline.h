#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

/// A line through points, measured so that it can be travelled at an even speed.
class Spline {
public:
    enum class Shape { Straight, Smooth };
    /// A closed spline runs on from its last point to its first.
    enum class Ends { Open, Closed };

    /// Has no length and lies at the origin.
    Spline() = default;
    explicit Spline(const std::vector<Vec3>& points, Ends ends = Ends::Open, Shape shape = Shape::Smooth);

    float Length() const { return _samples.empty() ? 0 : _samples.back().distance; }
    bool IsClosed() const { return _closed; }

    /// `distance` is from the first point. It wraps round a closed spline and stops at an open one's ends.
    Vec3 PositionAt(float distance) const;
    /// A unit vector, or zero on a spline without length.
    Vec3 DirectionAt(float distance) const;
    /// The distance along the spline at which it comes closest to `point`.
    float NearestDistance(Vec3 point) const;

private:
    struct Sample {
        Vec3 position;
        float distance;
    };

    void AddSample(Vec3 position);

    std::vector<Sample> _samples;
    bool _closed = false;
};

} // namespace engine
