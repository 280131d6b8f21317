#pragma once

#include "engine/core/Rect.h"

namespace engine::ui {

/// Four numbers, where a ui::Rect is a component.
using Area = engine::Rect;

/// Points of a rectangle, for anchors, pivots and alignment: (0, 0) is its bottom left, (1, 1) its top right.
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP{0.5f, 1};
inline constexpr Vec2 TOP_RIGHT{1, 1};
inline constexpr Vec2 LEFT{0, 0.5f};
inline constexpr Vec2 CENTER{0.5f, 0.5f};
inline constexpr Vec2 RIGHT{1, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM{0.5f, 0};
inline constexpr Vec2 BOTTOM_RIGHT{1, 0};

/// Its value indexes a Vec2.
enum Axis { HORIZONTAL = 0, VERTICAL = 1 };

/// Distances inward from the four edges; negative ones reach outward.
struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : low(left, bottom), high(right, top) {}

    Vec2 Total() const { return low + high; }
    Area Shrink(const Area& area) const { return {area.min + low, area.max - high}; }

    Vec2 low;
    Vec2 high;
};

} // namespace engine::ui
