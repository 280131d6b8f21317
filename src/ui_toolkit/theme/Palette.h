#pragma once

#include "engine/render/paint/Shape.h"

namespace engine::ui {}

namespace game {
namespace ui = engine::ui;
}

namespace game::theme {

using engine::Color;

/// The shades of one colour that a raised thing is made of.
struct Tone {
    /// The top of its face.
    Color light;
    Color base;
    /// Its lower edge.
    Color dark;
    /// Around white letters on it.
    Color ink;
};

constexpr Tone MakeTone(std::uint32_t light, std::uint32_t base, std::uint32_t dark, std::uint32_t ink) {
    return {Color::Hex(light), Color::Hex(base), Color::Hex(dark), Color::Hex(ink)};
}

/// Goes on.
inline constexpr Tone GREEN = MakeTone(0x86E83F, 0x3FC52B, 0x25921F, 0x186B1A);
/// A reward.
inline constexpr Tone GOLD = MakeTone(0xFFE04A, 0xFFAE17, 0xD67A08, 0x97490A);
/// Neutral.
inline constexpr Tone BLUE = MakeTone(0x55CBFF, 0x2497F5, 0x1668C7, 0x11479A);
/// Closes.
inline constexpr Tone RED = MakeTone(0xFF7D76, 0xF4434F, 0xBA2239, 0x87162E);
/// Rare or special.
inline constexpr Tone PURPLE = MakeTone(0xC688FF, 0x9552F0, 0x6A31C0, 0x481E8E);
/// Switched off, or the lesser choice.
inline constexpr Tone GREY = MakeTone(0xC5CFE0, 0xA0ADC6, 0x7785A3, 0x55617E);
/// Cards and tiles; what stands on it is navy.
inline constexpr Tone PAPER = MakeTone(0xFFFFFF, 0xF5F9FF, 0xC2D1EC, 0x1F2B5B);

/// Text on cards, and the outline of text over the world.
inline constexpr Color NAVY = Color::Hex(0x1F2B5B);
/// Lesser text on cards.
inline constexpr Color MUTED = Color::Hex(0x66759E);
/// A sunken patch of a card.
inline constexpr Color WELL = Color::Hex(0xE3ECFB);
/// The player's own row, a chosen cell.
inline constexpr Color HIGHLIGHT = Color::Hex(0xFFEDAD);
/// Behind white text over the world.
inline constexpr Color GLASS = Color::Hex(0x16204A, 0.62f);
/// Over the scene, behind a popup.
inline constexpr Color DIM = Color::Hex(0x0E1438, 0.8f);

inline constexpr engine::Shadow SOFT_SHADOW{Color::Hex(0x0E1438, 0.24f), {0, -4}, 10};

/// A face with a gradient above a darker lower edge, casting a soft shadow.
constexpr engine::Shape Raised(const Tone& tone, float radius, float lip) {
    return {.radius = radius,
            .color = tone.light,
            .bottomColor = tone.base,
            .lip = lip,
            .lipColor = tone.dark,
            .shadow = SOFT_SHADOW};
}

} // namespace game::theme
