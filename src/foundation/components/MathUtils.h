#pragma once

#include "engine/core/Math.h"

/// Headings on the ground, in degrees anticlockwise from (0, 1): (-1, 0) is 90 and (1, 0) is 270.
namespace game::MathUtils {

inline float Vector2ToAngle(engine::Vec2 v) {
    return std::fmod(glm::degrees(std::atan2(v.y, v.x)) - 90 + 360, 360.0f);
}

inline engine::Vec2 FloatToVector2(float angle) {
    return {-std::sin(glm::radians(angle)), std::cos(glm::radians(angle))};
}

/// Wraps once only, and leaves 360 as it is.
template <class Number>
constexpr Number ToAngle(Number degrees) {
    if (degrees < 0) {
        return degrees + 360;
    }
    return degrees > 360 ? degrees - 360 : degrees;
}

} // namespace game::MathUtils
