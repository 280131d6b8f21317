#pragma once

#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"

namespace engine {

/// Emoji and inline sprites are this many font sizes high.
inline constexpr float PICTURE_HEIGHT = 1.1f;

/// A glyph or an inline sprite that has a width but no place yet. Lengths are in font sizes.
struct Piece {
    StyledCharacter character;
    GlyphId glyph;
    float advance = 0;
    Vec2 shift{0};
    /// How far its outline is pushed out on every side, before `character.scale`.
    float thickening = 0;
    /// False for a mark or a further part of the character before it.
    bool startsCharacter = true;

    bool IsNewline() const { return character.code == '\n'; }
    /// A line may end at it, and it then takes no room.
    bool IsSpace() const { return character.code == ' ' || character.code == U'\u3000' || IsNewline(); }
};

/// Chooses a font for each character and turns the characters into glyphs.
std::vector<Piece> ShapeText(const StyledText& text, bool bold);

} // namespace engine
