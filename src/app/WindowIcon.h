#pragma once

#include <cstdint>
#include <vector>

namespace game {

inline constexpr int WINDOW_ICON_SIZE = 128;

/// A house tipping into a hole on a lawn: four bytes a pixel, top row first.
std::vector<std::uint8_t> PaintWindowIcon();

} // namespace game
