/*
 * Sets a text into a box: it is parsed and shaped once, then broken into lines, shrunk or cut if
 * the style asks for it, and finally placed. Until Place, lengths are in font sizes, so trying
 * another size means breaking the lines again but not shaping again. Lines refer to pieces by
 * index. Truncating comes after the last change of size, because it appends pieces that a new line
 * break would take for text.
 */
#include "engine/text/SetText.h"

#include "engine/text/LineBreaking.h"

#include <limits>

namespace engine {
namespace {

constexpr float NO_LIMIT = std::numeric_limits<float>::infinity();
/// A box made from a measurement must hold the text in spite of rounding.
constexpr float SLACK = 1.0005f;
constexpr int SHRINK_STEPS = 8;

class Typesetter {
public:
    Typesetter(std::string_view source, const TextStyle& style, Vec2 box)
        : _style(style), _box(box),
          _limit(box.x > 0 ? box.x * SLACK : NO_LIMIT, box.y > 0 ? box.y * SLACK : NO_LIMIT),
          _sourceSize(source.size()),
          _text(style.markup ? ParseMarkup(source, style.size) : ParseLiteral(source)),
          _pieces(ShapeText(_text, style.bold)) {}

    SetText Run() {
        SetSize(_style.size);
        // Text that does not fit even at the smallest size goes on to Truncate.
        if (_style.overflow == TextOverflow::Shrink && !Fits()) {
            Shrink();
        }
        if (_style.overflow != TextOverflow::Spill) {
            Truncate();
        }
        Place();
        return std::move(_set);
    }

private:
    void SetSize(float size) {
        // Must come before the line break, since Room divides by it.
        _set.fontSize = size;
        _lines = BreakLines(_pieces, _style.wrap ? Room().x : NO_LIMIT);
    }

    /// In font sizes.
    Vec2 Room() const { return _limit / _set.fontSize; }

    float Height() const {
        float height = 0;
        for (const Line& line : _lines) {
            height += line.scale * _style.lineHeight;
        }
        return height;
    }

    /// The air above the first line and below the last may stick out.
    bool FitsHeight() const {
        // With a line height of 1.2, a single line of scale 1 has 0.1 of air above and below, so
        // it needs a height of 1 rather than 1.2.
        const float air = (_style.lineHeight - 1) * (_lines.front().scale + _lines.back().scale) / 2;
        return Height() - air <= Room().y;
    }

    bool Fits() const {
        // A split word counts as too wide, so shrinking goes on until words are whole.
        const auto isTooWide = [&](const Line& line) { return line.splitsWord || line.width > Room().x; };
        return FitsHeight() && std::ranges::none_of(_lines, isTooWide);
    }

    // Halves the range between a size known to be too large and a lower bound that is accepted
    // untested. From 30 with no minimum it starts at 10 to 30 and ends within about 0.08.
    void Shrink() {
        float fitting = _style.minSize > 0 ? std::min(_style.minSize, _style.size) : _style.size / 3;
        float tooLarge = _style.size;
        for (int step = 0; step < SHRINK_STEPS; ++step) {
            SetSize((fitting + tooLarge) / 2);
            (Fits() ? fitting : tooLarge) = _set.fontSize;
        }
        // The last size tried may have been too large, so the best one is set again.
        SetSize(fitting);
    }

    void Truncate() {
        const std::size_t count = _lines.size();
        // One line is kept even when it is too tall.
        while (_lines.size() > 1 && !FitsHeight()) {
            _lines.pop_back();
        }
        for (Line& line : _lines) {
            // The last line left gets an ellipsis if lines were dropped after it, even when it has
            // room to spare.
            if (line.width > Room().x || (&line == &_lines.back() && _lines.size() < count)) {
                line = WithEllipsis(line);
                _set.truncated = true;
            }
        }
    }

    /// Appends the shortened line to the pieces, where it disturbs no other line.
    Line WithEllipsis(const Line& line) {
        // The ellipsis takes its scale, weight and colour from the line's first piece, but must
        // not be a sprite when that piece is one.
        StyledCharacter mark = _pieces[line.begin].character;
        mark.code = U'…';
        mark.sprite = -1;
        std::vector<Piece> ellipsis = ShapeText({{mark}}, _style.bold);
        const std::size_t end = CutToWidth(line, Room().x - MeasureLine(ellipsis, 0, ellipsis.size()).width);
        std::vector<Piece> shortened(_pieces.begin() + line.begin, _pieces.begin() + end);
        for (Piece& piece : ellipsis) {
            // It is not in the source, so it gets no caret of its own.
            piece.startsCharacter = false;
            shortened.push_back(piece);
        }
        _pieces.insert(_pieces.end(), shortened.begin(), shortened.end());
        return MeasureLine(_pieces, _pieces.size() - shortened.size(), _pieces.size());
    }

    // Moves the end only past visible pieces, so no space is left before the ellipsis. With
    // advances of 1 and a width of 3, "ab cd" is cut to "ab". When nothing fits, the ellipsis
    // stands alone.
    std::size_t CutToWidth(const Line& line, float width) const {
        std::size_t end = line.begin;
        float pen = 0;
        for (std::size_t i = line.begin; i < line.end && (pen += _pieces[i].advance) <= width; ++i) {
            end = _pieces[i].IsSpace() ? end : i + 1;
        }
        return end;
    }

    void Place() {
        const float size = _set.fontSize;
        const float across = static_cast<float>(_style.align) / 2;
        // Upwards is positive. In a box 100 high, text 60 high has its top at 100, 80 or 60 for
        // the alignments 0, 1 and 2.
        float top = _box.y - (_box.y - Height() * size) * static_cast<float>(_style.verticalAlign) / 2;
        Rect caret;
        for (const Line& line : _lines) {
            const Vec2 extent = Vec2(line.width, line.scale * _style.lineHeight) * size;
            const Vec2 corner((_box.x - extent.x) * across, top - extent.y);
            const Rect rect{corner, corner + extent};
            // The first line replaces the default bounds instead of being joined to them.
            _set.bounds = _set.lineCount++ == 0 ? rect : _set.bounds.United(rect);
            caret = PlaceLine(line, rect);
            top = corner.y;
        }
        // One more caret, for the position after the last character. An empty text has one empty
        // line, so it gets this caret too.
        _set.carets.push_back({_sourceSize, caret});
    }

    /// Gives the caret after the line's last piece.
    Rect PlaceLine(const Line& line, const Rect& rect) {
        // The baseline, placed so that the midline of the line's largest scale falls on the centre
        // of its rectangle.
        Vec2 pen(rect.min.x, rect.Center().y - SetText::MIDLINE * line.scale * _set.fontSize);
        const auto caret = [&] { return Rect{{pen.x, rect.min.y}, {pen.x, rect.max.y}}; };
        for (const Piece& piece : std::span(_pieces).subspan(line.begin, line.end - line.begin)) {
            if (piece.startsCharacter) {
                _set.carets.push_back({piece.character.offset, caret()});
            }
            if (!piece.IsSpace()) {
                PlacePiece(piece, pen, line.scale);
            }
            pen.x += piece.advance * _set.fontSize;
        }
        return caret();
    }

    void PlacePiece(const Piece& piece, Vec2 pen, float lineScale) {
        const StyledCharacter& character = piece.character;
        const float size = character.scale * _set.fontSize;
        // Pictures are centred on the line's midline whatever their own scale, while letters of
        // all sizes stand on the shared baseline.
        const Vec2 middle = pen + Vec2(piece.advance / 2, SetText::MIDLINE * lineScale) * _set.fontSize;
        const Rect frame = Rect::Around(middle, {piece.advance * _set.fontSize, PICTURE_HEIGHT * size});
        if (character.sprite >= 0) {
            const Sprite& sprite = _text.sprites[character.sprite];
            _set.sprites.push_back({sprite, sprite.FitInside(frame)});
        } else if (piece.glyph.face == Face::Emoji) {
            _set.emoji.push_back({piece.glyph, frame});
        } else {
            _set.letters.push_back(
                {piece.glyph, pen + piece.shift * _set.fontSize, size, piece.thickening, character.color});
        }
    }

    const TextStyle& _style;
    Vec2 _box;
    Vec2 _limit;
    std::size_t _sourceSize;
    // Declared before the pieces, which are shaped from it during construction.
    StyledText _text;
    std::vector<Piece> _pieces;
    std::vector<Line> _lines;
    SetText _set;
};

} // namespace

SetText Typeset(std::string_view text, const TextStyle& style, Vec2 box) {
    // A size of 0 or less would be a divisor in Room, so it gives a default SetText instead.
    return style.size > 0 ? Typesetter(text, style, box).Run() : SetText{};
}

} // namespace engine
