/*
 * Converts between the engine's and Bullet's types; Bullet's quaternion takes w last and the
 * engine's takes it first, so the components must be reordered.
 */
#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btTransform.h>

/// Private to physics.
namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace engine
