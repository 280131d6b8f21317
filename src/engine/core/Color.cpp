/*
 * Parses hexadecimal colours, accepting the text only if every character after '#' is a digit and
 * their number is 3, 6 or 8.
 */
#include "engine/core/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + 1, end, value, 16);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    switch (text.size() - 1) {
    case 3:
        // A single digit spans 0..15, so "#F80" gives 1, 8/15 and 0.
        return Color{(value >> 8) / 15.0f, (value >> 4 & 0xF) / 15.0f, (value & 0xF) / 15.0f};
    case 6:
        return Hex(value);
    case 8:
        return Hex(value >> 8, (value & 0xFF) / 255.0f);
    default:
        return std::nullopt;
    }
}

} // namespace engine
