#pragma once

#include <array>

namespace game::HoleSizingConfigProvider {

/// Entry i is the XP that takes a hole from level i to the next; -1 marks that there is none.
using XpTable = std::array<int, 22>;

inline constexpr XpTable CLASSIC{0,  10, 17, 24,  31,  38,  45,  52,  59,  66, 73,
                                 80, 87, 94, 101, 108, 115, 122, 129, 136, -1, -1};
inline constexpr XpTable IMPROVED_SPAWNS{0,   20,  28,  39,  50,  76,  89,  104, 119, 135, 151,
                                         168, 185, 223, 247, 271, 297, 322, 349, 376, -1,  -1};

/// The one that suits the map layout in use.
XpTable GetSizingConfig();

} // namespace game::HoleSizingConfigProvider
