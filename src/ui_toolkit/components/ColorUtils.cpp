/*
 * Converts float colours to bytes and hex, blends them, and builds them from plain arrays. Results
 * in bytes go through ToBytes, which does the clamping and rounding.
 */
#include "ui_toolkit/components/ColorUtils.h"

#include "engine/ui/Image.h"

#include <fmt/format.h>

namespace game::ColorUtils {

using namespace engine;

namespace {

Color32 ToBytes(Color color) {
    const auto byte = [](float channel) {
        // Clamping before the cast keeps the value within a byte: 0.2 gives 51, and 1.3 gives 255
        // rather than wrapping round.
        return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace

std::string ColorToHex(Color color) {
    const Color32 bytes = ToBytes(color);
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

Color32 GetProportionalColor(Color base, Color target, float proportion) {
    // The proportion itself is not limited. Red 0.2 towards 0.6 at 0.5 gives 0.4, or 102; at 3 it
    // gives 1.4, which ends as 255.
    return ToBytes((base + (target - base) * proportion).WithAlpha(1));
}

Color32 GetProportionalAlpha(Color base, float proportion) {
    return ToBytes(base.WithAlpha(base.a * proportion));
}

Color FromArray(std::span<const float> input, float defaultAlpha) {
    const auto channel = [input](std::size_t i) { return i < input.size() ? input[i] : 0; };
    // Five values or more also take the default alpha, and the extra ones are ignored.
    return {channel(0), channel(1), channel(2), input.size() == 4 ? input[3] : defaultAlpha};
}

void SetImageTransparency(ui::Image* image, float transparency) {
    if (image) {
        image->SetAlpha(transparency);
    }
}

} // namespace game::ColorUtils
