#pragma once

#include "engine/render/paint/Sprite.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextStyle.h"

#include <optional>
#include <vector>

namespace engine {

/// Text whose every glyph has its place, counted from the bottom left corner of the box.
struct SetText {
    /// The middle of a capital above the baseline, in font sizes. Lines and pictures are centred on it.
    static constexpr float MIDLINE = 0.35f;

    struct Letter {
        GlyphId glyph;
        /// On the baseline.
        Vec2 pen;
        float size;
        /// In font sizes.
        float thickening;
        /// From a tag; it replaces the style's.
        std::optional<Color> color;
    };
    struct EmojiGlyph {
        GlyphId glyph;
        Rect rect;
    };
    struct InlineSprite {
        Sprite sprite;
        Rect rect;
    };
    struct Caret {
        std::size_t offset;
        Rect rect;
    };

    std::vector<Letter> letters;
    std::vector<EmojiGlyph> emoji;
    std::vector<InlineSprite> sprites;
    /// By rising offset.
    std::vector<Caret> carets;
    Rect bounds;
    float fontSize = 0;
    int lineCount = 0;
    bool truncated = false;
};

/// A side of `box` that is 0 sets no limit.
SetText Typeset(std::string_view text, const TextStyle& style, Vec2 box);

} // namespace engine
