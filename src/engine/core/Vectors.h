#pragma once

#include "engine/core/Random.h"

namespace engine {

/// Onto the ground plane: (x, z).
constexpr Vec2 ToVector2(Vec3 v) {
    return {v.x, v.z};
}

constexpr Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
constexpr Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
constexpr Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
constexpr Vec2 WithX(Vec2 v, float x) {
    return {x, v.y};
}
constexpr Vec2 WithY(Vec2 v, float y) {
    return {v.x, y};
}

// These read a vector as the range from its x to its y.

constexpr float Lerp(Vec2 range, float t) {
    return Lerp(range.x, range.y, t);
}
constexpr float InverseLerp(Vec2 range, float value) {
    return InverseLerp(range.x, range.y, value);
}

inline float RandomBetween(Vec2 range, Generator& random = Random::Shared()) {
    return random.Range(range.x, range.y);
}

/// The top is excluded.
inline int RandomBetween(IVec2 range, Generator& random = Random::Shared()) {
    return random.Range(range.x, range.y);
}

} // namespace engine
