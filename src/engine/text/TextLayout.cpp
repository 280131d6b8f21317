/*
 * Keeps one typeset result and answers questions about it. Set calls Typeset only when the text,
 * the box or a field in Geometry differs, and swaps in a new SetText instead of altering the old
 * one, which copies may still share. The queries all read through Glyphs.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/SetText.h"

#include <optional>
#include <tuple>

namespace engine {
namespace {

/// The fields that decide where glyphs go.
auto Geometry(const TextStyle& s) {
    // A new style field that moves glyphs must be listed here, or Set keeps stale ones. The tuple
    // holds references into `s`.
    return std::tie(s.size, s.align, s.verticalAlign, s.wrap, s.overflow, s.minSize, s.lineHeight, s.bold,
                    s.markup);
}

} // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    TextStyle unlimited = style;
    // Spilling rules out both shrinking and an ellipsis.
    unlimited.overflow = TextOverflow::Spill;
    return Typeset(text, unlimited, {width < UNBOUNDED ? width : 0, 0}).bounds.Size();
}

void TextLayout::Set(std::string_view text, const TextStyle& style, Vec2 box) {
    if (!_set || text != _text || box != _box || Geometry(style) != Geometry(_style)) {
        _set = std::make_shared<const SetText>(Typeset(text, style, box));
        _text = text;
        _box = box;
    }
    // Taken even when the glyphs stay, since Ink reads the outline from here.
    _style = style;
}

const SetText& TextLayout::Glyphs() const {
    static const SetText NOTHING;
    return _set ? *_set : NOTHING;
}

bool TextLayout::IsEmpty() const {
    const SetText& set = Glyphs();
    return set.letters.empty() && set.emoji.empty() && set.sprites.empty();
}

Rect TextLayout::Bounds() const {
    return Glyphs().bounds;
}

Rect TextLayout::Ink() const {
    const SetText& set = Glyphs();
    std::optional<Rect> ink;
    const auto add = [&ink](const Rect& part) { ink = ink ? ink->United(part) : part; };
    for (const SetText::Letter& letter : set.letters) {
        const Rect outline = Fonts::Get().InkBox(letter.glyph);
        // The empty box of a space would stretch the ink to its pen.
        if (!outline.IsEmpty()) {
            // At size 40, a thickening of 0.025 and an outline of 0.1 reach 5 units.
            const float reach = (letter.thickening + _style.outline) * letter.size;
            add(Rect{outline.min * letter.size, outline.max * letter.size}.Moved(letter.pen).Grown(reach));
        }
    }
    for (const SetText::EmojiGlyph& emoji : set.emoji) {
        add(emoji.rect);
    }
    for (const SetText::InlineSprite& sprite : set.sprites) {
        add(sprite.rect);
    }
    return ink.value_or(Rect{});
}

float TextLayout::FontSize() const {
    return Glyphs().fontSize;
}

int TextLayout::LineCount() const {
    return Glyphs().lineCount;
}

bool TextLayout::IsTruncated() const {
    return Glyphs().truncated;
}

Rect TextLayout::CaretAt(std::size_t offset) const {
    const auto& carets = Glyphs().carets;
    if (carets.empty()) {
        return {};
    }
    // An offset between carets gets the next one: with carets at 0, 1 and 3, offset 2 gives that
    // at 3.
    const auto found = std::ranges::lower_bound(carets, offset, {}, &SetText::Caret::offset);
    return found == carets.end() ? carets.back().rect : found->rect;
}

std::size_t TextLayout::OffsetAt(Vec2 point) const {
    const auto lineThenColumn = [&](const SetText::Caret& caret) {
        const Vec2 gap = glm::abs(caret.rect.Center() - point);
        // Height is compared first, so a caret 2 units off vertically and 50 sideways beats one 20
        // off vertically and 0 sideways.
        return std::pair(gap.y, gap.x);
    };
    const auto& carets = Glyphs().carets;
    return carets.empty() ? 0 : std::ranges::min(carets, {}, lineThenColumn).offset;
}

} // namespace engine
