/*
 * Rounding, stepping, rotation and box helpers on top of glm. The conversions to int share
 * Saturate, and both forms of Normalized share UnitOrZero, whose exact zero LookRotation tests
 * for. FromEuler and ToEuler are a pair: a change to the order of turns in one must be made in the
 * other.
 */
#include "engine/core/Math.h"

#include <limits>

namespace engine {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

// Casting NaN or a value out of range to int is undefined, hence the checks first. It takes a
// double because a float cannot hold the largest int exactly.
int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > SHORTEST_DIRECTION ? v / length : V(0);
}

} // namespace

// The smaller scale wins: 400x200 in a room of 100x100 has scales 0.25 and 0.5 and becomes 100x50.
// The 1.0 prevents enlarging. Each side stays at least 1, so 1000x1 becomes 100x1 and not 100x0.
IVec2 FitWithin(IVec2 size, IVec2 room) {
    const Vec2 scales = Vec2(room) / Vec2(glm::max(size, IVec2(1)));
    const float scale = std::min({scales.x, scales.y, 1.0f});
    return glm::clamp(IVec2(glm::floor(Vec2(size) * scale)), IVec2(1), glm::max(room, IVec2(1)));
}

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}

int FloorToInt(float value) {
    return Saturate(std::floor(value));
}

int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // With a step of 0 or more the first test covers equal points; the second prevents a division
    // by zero when the step is negative.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float DeltaAngle(float from, float to) {
    // Takes off the nearest whole number of turns: from 350 to 10 is -340, which gives 20.
    return std::remainder(to - from, 360.0f);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // Products of quaternions act from right to left, so the roll comes first.
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, RIGHT) *
           glm::angleAxis(radians.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is where forward ends up, and its y is minus the sine of the pitch. Rounding can
    // carry it just past 1, where asin would give NaN.
    const float sinPitch = std::clamp(-m[2].y, -1.0f, 1.0f);
    if (std::abs(sinPitch) > 0.99999f) {
        // Looking straight up or down, yaw and roll are the same turn; call it all yaw.
        return glm::degrees(Vec3(std::asin(sinPitch), std::atan2(-m[0].z, m[0].x), 0));
    }
    return glm::degrees(Vec3(std::asin(sinPitch), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)));
}

Quat FromYaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), UP);
}

float YawOf(Quat rotation) {
    return ToEuler(rotation).y;
}

Quat LookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0)) {
        return NO_ROTATION;
    }
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3(0)) {
        // `up` lies along the direction, so any other axis must serve. FORWARD does unless the
        // direction is itself close to the z axis.
        right = Normalized(glm::cross(std::abs(forward.z) < 0.9f ? FORWARD : UP, forward));
    }
    // The middle column is computed afresh, as `up` need not be at a right angle to the direction.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 center = transform * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Adds up how far each half side reaches along each world axis, which saves transforming eight
    // corners. A 2x2x2 box turned by 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
    const Vec3 reach = glm::abs(Vec3(transform[0])) * half.x + glm::abs(Vec3(transform[1])) * half.y +
                       glm::abs(Vec3(transform[2])) * half.z;
    return {center - reach, center + reach};
}

} // namespace engine
