#pragma once

#include "engine/core/Color.h"

#include <span>
#include <string>

namespace engine::ui {
class Image;
}

namespace game::ColorUtils {

struct Color32 {
    std::uint8_t r, g, b, a;

    bool operator==(const Color32&) const = default;
};

constexpr engine::Color HexToColor(std::uint32_t rgb, float alpha) {
    return engine::Color::Hex(rgb, alpha);
}
/// "RRGGBB".
std::string ColorToHex(engine::Color color);
constexpr engine::Color SetAlpha(engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}
/// Out of 255.
constexpr engine::Color SetAlpha(engine::Color color, int alpha) {
    return color.WithAlpha(alpha / 255.0f);
}

// A channel that would leave 0..255 stops at the nearer end.
/// Opaque.
Color32 GetProportionalColor(engine::Color base, engine::Color target, float proportion);
Color32 GetProportionalAlpha(engine::Color base, float proportion);

/// Red, green, blue, and alpha if there are exactly four. A missing channel is 0.
engine::Color FromArray(std::span<const float> input, float defaultAlpha);
void SetImageTransparency(engine::ui::Image* image, float transparency);

} // namespace game::ColorUtils
