#pragma once

#include "engine/render/paint/Sprite.h"

#include <array>
#include <string_view>

namespace game {

/// Both ladders of ranks climb through these, three ranks to a tier.
struct MedalTier {
    static constexpr int RANKS = 3;

    std::string_view id;
    engine::Color color;
};

inline constexpr std::array<MedalTier, 7> MEDAL_TIERS{{
    {"bronze", engine::Color::Hex(0xE08A4A)},
    {"silver", engine::Color::Hex(0xBCC9DE)},
    {"gold", engine::Color::Hex(0xFFC526)},
    {"diamond", engine::Color::Hex(0x5FD8FF)},
    {"platinum", engine::Color::Hex(0x5FE3B4)},
    {"master", engine::Color::Hex(0xB273FF)},
    {"champion", engine::Color::Hex(0xFF5A6A)},
}};

enum class MedalEmblem { Star, Crown };

/// The medal of the rank at that place in its ladder, rendered when it is first shown.
engine::Sprite MakeMedal(int rankIndex, MedalEmblem emblem);

} // namespace game
