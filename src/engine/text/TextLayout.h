#pragma once

#include "engine/core/Rect.h"
#include "engine/text/TextStyle.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct SetText;

/// UTF-8 text, with the tags of Markup.h, set into a box. Positions count from the box's bottom left corner.
/// It needs no GL and rasterises nothing; copies share their glyphs.
class TextLayout {
public:
    static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    /// A side of 0 sets no limit and aligns the text about that edge: a box of (0, 0) is a point.
    TextLayout(std::string_view text, const TextStyle& style, Vec2 box = Vec2(0)) { Set(text, style, box); }

    /// The size that the text wants, never shrunk; `width` matters only to a style that wraps.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float width = UNBOUNDED);

    /// Cheap enough for every frame: it does no work when nothing, or only a colour, has changed.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    const TextStyle& Style() const { return _style; }
    /// Whether there is nothing to draw.
    bool IsEmpty() const;
    /// Around all the lines.
    Rect Bounds() const;
    /// Around what is painted: the letters' outlines, thickened and outlined as the style says, and the
    /// pictures. Empty when there is nothing to draw.
    Rect Ink() const;
    /// After shrinking.
    float FontSize() const;
    int LineCount() const;
    /// Whether an ellipsis stands for part of the text.
    bool IsTruncated() const;

    /// The caret before the character at that byte of the text: no width, and as high as its line.
    Rect CaretAt(std::size_t offset) const;
    /// The byte before which the caret nearest to `point` stands.
    std::size_t OffsetAt(Vec2 point) const;

    /// For the painter.
    const SetText& Glyphs() const;

private:
    std::string _text;
    TextStyle _style;
    Vec2 _box{0};
    std::shared_ptr<const SetText> _set;
};

} // namespace engine
