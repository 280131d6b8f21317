#pragma once

#include <array>
#include <string_view>

namespace game {

/// The footer's tabs, left to right: pages slide in from the side their tab lies on.
enum class FooterButtonType { Stickers, Holes, Play, Worlds, Powerups };

inline constexpr int FOOTER_BUTTON_COUNT = 5;

/// Also the names of the tabs' widgets.
inline constexpr std::array<std::string_view, FOOTER_BUTTON_COUNT> FOOTER_BUTTON_NAMES{
    "Stickers", "Holes", "Play", "Worlds", "Powerups"};

/// -1 when `to` lies left of `from`, else 1.
constexpr int SlideDirection(FooterButtonType from, FooterButtonType to) {
    return to < from ? -1 : 1;
}

} // namespace game
