#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {

/// What a Shape's edge follows. All but Box and Sunburst keep their square proportions inside the rectangle.
enum class Figure {
    /// A rectangle with rounded corners: also the pill, the circle and the ring.
    Box,
    /// Rays that fade outwards from the middle. Takes only `color`.
    Sunburst,
    Play,
    Pause,
    /// Points up.
    Triangle,
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    ChevronUp,
    ChevronDown,
    ChevronLeft,
    ChevronRight,
    Cross,
    Check,
    Plus,
    Minus,
    Star,
    /// A four-pointed twinkle.
    Sparkle,
    Heart,
    Bolt,
    Crown,
    Lock,
    Gear,
    Home,
    Clock,
    Pencil,
    Speaker,
    Vibration,
    Info,
    Question,
    Exclamation,
    Refresh,
    /// A camera with a play triangle cut out: "watch a video".
    Video,
    /// A seal with a scalloped edge, for "new" and discounts.
    Seal,
    /// The swallow-tailed ends of a ribbon.
    RibbonLeft,
    RibbonRight,
};

/// A radius that makes a pill, or a circle, of any rectangle.
inline constexpr float FULLY_ROUND = 1e6f;

/// Radii are cut down to half the shorter side.
struct Corners {
    constexpr Corners(float all = 0) : Corners(all, all, all, all) {}
    constexpr Corners(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}

    bool operator==(const Corners&) const = default;

    float topLeft;
    float topRight;
    float bottomRight;
    float bottomLeft;
};

/// Lies behind a shape and reaches outside its rectangle. With no offset and a light colour it is a glow.
struct Shadow {
    Color color = CLEAR;
    Vec2 offset{0};
    /// The width over which its edge fades.
    float blur = 0;
    /// How much larger than the shape it is on every side.
    float spread = 0;

    bool operator==(const Shadow&) const = default;
};

/// A figure drawn by distance field, sharp at any size. Lengths are in the units of the rectangle it fills.
///
///     Shape{.radius = 24, .color = GREEN, .lip = 8, .shadow = {BLACK.WithAlpha(0.2f), {0, -4}, 12}}
struct Shape {
    Figure figure = Figure::Box;
    /// Of a Box.
    Corners radius;
    /// Above 0 a Box is hollow, with a wall this thick.
    float ring = 0;
    Color color = WHITE;
    /// Makes a vertical gradient with `color` at the top.
    std::optional<Color> bottomColor;
    /// A Box has it inside its rectangle; other figures around their edge, up to an eighth of their size.
    float outline = 0;
    Color outlineColor = BLACK;
    /// The height of a Box's darker lower edge, inside its rectangle.
    float lip = 0;
    /// A darker shade of the colour above it unless given.
    std::optional<Color> lipColor;
    Shadow shadow;
    /// The width over which the edge fades, half of it outside the rectangle.
    float softness = 0;

    bool operator==(const Shape&) const = default;
};

} // namespace engine
