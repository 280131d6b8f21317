#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

/// The world is left-handed: x right, y up, z forward. Angles are in degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1; glm::mix extrapolates.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Halves go to the even neighbour. All three saturate, and give 0 for NaN.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// `size` scaled down, shape kept, until it lies within `room`; as it is when it does already.
IVec2 FitWithin(IVec2 size, IVec2 room);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);

inline float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// Rolls about z, then pitches about x, then yaws about y. A yaw of 90 turns forward into right.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);
Quat FromYaw(float degrees);
float YawOf(Quat rotation);

/// The rotation that turns FORWARD onto `direction`; none for a zero direction.
Quat LookRotation(Vec3 direction, Vec3 up = UP);

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Bounds United(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// The smallest box that holds this one after `transform`.
    Bounds Transformed(const Mat4& transform) const;
};

} // namespace engine
