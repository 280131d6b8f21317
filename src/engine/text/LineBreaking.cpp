/*
 * Fills lines greedily: NextLine walks forward from where the previous line ended and goes back to
 * the last permitted break once the width is exceeded. Lines are index ranges that follow each
 * other without gaps, and each takes at least one piece while any are left, so BreakLines comes to
 * an end.
 */
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

constexpr std::u32string_view NEVER_FIRST =
    U"!%),.:;?]}»…、。，．：；？！）】」』》〉”’・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view NEVER_LAST = U"([{«（【「『《〈“‘";

bool IsIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF);
}

bool IsIn(std::u32string_view set, const Piece& piece) {
    return set.find(piece.character.code) != std::u32string_view::npos;
}

/// Closing punctuation stays with its word even across a space, which French puts there.
bool MayBreakBetween(const Piece& left, const Piece& right) {
    if (!right.startsCharacter || right.IsSpace() || IsIn(NEVER_FIRST, right) || IsIn(NEVER_LAST, left)) {
        return false;
    }
    // "well-known" may break after its hyphen, but "10-20" and "-5" stay whole.
    const bool afterHyphen = left.character.code == '-' && right.character.code > '9';
    return left.IsSpace() || afterHyphen || IsIdeographic(left.character.code) ||
           IsIdeographic(right.character.code);
}

Line NextLine(std::span<const Piece> pieces, std::size_t begin, float width) {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t i = begin; i < pieces.size(); ++i) {
        if (pieces[i].IsNewline()) {
            return MeasureLine(pieces, begin, i + 1);
        }
        lastBreak = i > begin && MayBreakBetween(pieces[i - 1], pieces[i]) ? i : lastBreak;
        pen += pieces[i].advance;
        // Spaces may hang over the edge, and the first piece is accepted at any width. With
        // advances of 1 and a width of 5, "abc def" overflows at "e" and goes back to the break
        // before "d".
        if (pen > width && i > begin && pieces[i].startsCharacter && !pieces[i].IsSpace()) {
            Line line = MeasureLine(pieces, begin, lastBreak > begin ? lastBreak : i);
            line.splitsWord = lastBreak == begin;
            return line;
        }
    }
    return MeasureLine(pieces, begin, pieces.size());
}

} // namespace

Line MeasureLine(std::span<const Piece> pieces, std::size_t begin, std::size_t end) {
    Line line{.begin = begin, .end = end, .scale = begin == end ? 1.0f : 0.0f};
    float pen = 0;
    for (const Piece& piece : pieces.subspan(begin, end - begin)) {
        pen += piece.advance;
        // Trailing spaces are left out but inner ones count: "a b " with advances of 1 is 3 wide.
        line.width = piece.IsSpace() ? line.width : pen;
        line.scale = std::max(line.scale, piece.character.scale);
    }
    return line;
}

std::vector<Line> BreakLines(std::span<const Piece> pieces, float width) {
    std::vector<Line> lines{NextLine(pieces, 0, width)};
    while (lines.back().end < pieces.size()) {
        lines.push_back(NextLine(pieces, lines.back().end, width));
    }
    // A final newline opens one more line, which is empty, so "a\n" has two.
    if (!pieces.empty() && pieces.back().IsNewline()) {
        lines.push_back(MeasureLine(pieces, pieces.size(), pieces.size()));
    }
    return lines;
}

} // namespace engine
