#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What happens to text that is too large for its box.
enum class TextOverflow {
    /// It sticks out.
    Spill,
    /// It is set smaller, down to `minSize`, and what still does not fit ends in an ellipsis.
    Shrink,
    Ellipsis,
};

/// Outline and shadow are measured in fractions of the font size, so that they follow it.
struct TextStyle {
    /// The font size, in the units of the box.
    float size = 32;
    Color color = WHITE;
    /// Makes a vertical gradient over each line, with `color` at the top.
    std::optional<Color> bottomColor;
    /// Up to 0.2; 0.1 is a chunky one.
    float outline = 0;
    Color outlineColor = BLACK;
    /// A copy of the text, with its outline, behind it.
    Color shadowColor = CLEAR;
    Vec2 shadowOffset{0, -0.07f};
    float shadowSoftness = 0;

    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Whether lines also break at the box's width, not only at '\n'.
    bool wrap = false;
    TextOverflow overflow = TextOverflow::Shrink;
    /// 0 means a third of `size`.
    float minSize = 0;
    /// From one baseline to the next, in font sizes.
    float lineHeight = 1.2f;
    bool bold = false;
    /// Off shows tags as they are written: for text from a player or from configuration.
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
