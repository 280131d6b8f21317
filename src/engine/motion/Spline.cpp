/*
 * Turns points into samples that carry their distance from the start, then answers queries by
 * interpolating between neighbouring samples. AddSample keeps the distances strictly increasing,
 * and the lookups rely on this to avoid dividing by a span of no length.
 */
#include "engine/motion/Spline.h"

#include <glm/gtx/spline.hpp>

#include <limits>

namespace engine {

namespace {

constexpr int SAMPLES_PER_SPAN = 24;
/// How far a direction looks ahead and behind, which rounds off the joints between samples.
constexpr float DIRECTION_REACH = 0.05f;

} // namespace

Spline::Spline(const std::vector<Vec3>& points, Ends ends, Shape shape) : _closed(ends == Ends::Closed) {
    const int count = static_cast<int>(points.size());
    if (count == 0) {
        return;
    }
    // Neighbours beyond the ends wrap round a closed spline; on an open one the end point is
    // repeated.
    const auto point = [&](int i) {
        return points[_closed ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    const int steps = shape == Shape::Smooth ? SAMPLES_PER_SPAN : 1;
    _samples.push_back({points.front(), 0});
    for (int i = 0; i < (_closed ? count : count - 1); ++i) {
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            AddSample(glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t));
        }
        AddSample(point(i + 1));
    }
}

// Needs a first sample to measure from. Repeated points add no distance and are dropped.
void Spline::AddSample(Vec3 position) {
    const float distance = Length() + glm::distance(_samples.back().position, position);
    if (distance > Length()) {
        _samples.push_back({position, distance});
    }
}

Vec3 Spline::PositionAt(float distance) const {
    if (_samples.size() < 2) {
        return _samples.empty() ? Vec3(0) : _samples.front().position;
    }
    distance = _closed ? glm::mod(distance, Length()) : distance;
    // Leaving out the first and last samples keeps both `to` and `to - 1` valid. With samples at
    // 0, 4 and 10, distance 7 falls halfway between the last two.
    const auto to =
        std::ranges::upper_bound(_samples.begin() + 1, _samples.end() - 1, distance, {}, &Sample::distance);
    const Sample& from = *(to - 1);
    return glm::mix(from.position, to->position, InverseLerp(from.distance, to->distance, distance));
}

Vec3 Spline::DirectionAt(float distance) const {
    // Clamped first, so that a distance far past an open end still gives the direction at that
    // end.
    distance = _closed ? distance : std::clamp(distance, 0.0f, Length());
    return Normalized(PositionAt(distance + DIRECTION_REACH) - PositionAt(distance - DIRECTION_REACH));
}

float Spline::NearestDistance(Vec3 point) const {
    float nearest = 0;
    float smallestGap = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < _samples.size(); ++i) {
        const Sample& from = _samples[i - 1];
        const Vec3 span = _samples[i].position - from.position;
        // For a span from (0,0,0) to (4,0,0) and the point (1,3,0), t is 4 / 16 = 0.25, which is
        // distance 1.
        const float t = Clamp01(glm::dot(point - from.position, span) / LengthSquared(span));
        const float gap = LengthSquared(from.position + span * t - point);
        if (gap < smallestGap) {
            smallestGap = gap;
            nearest = Lerp(from.distance, _samples[i].distance, t);
        }
    }
    return nearest;
}

} // namespace engine
