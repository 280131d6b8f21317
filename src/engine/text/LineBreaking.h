#pragma once

#include "engine/text/Shaping.h"

#include <span>

namespace engine {

/// Lengths are in font sizes.
struct Line {
    /// Its pieces, with the spaces or the newline at which it ends.
    std::size_t begin = 0;
    std::size_t end = 0;
    /// Without those spaces.
    float width = 0;
    /// Of its largest piece.
    float scale = 1;
    /// It ends in the middle of a word that is wider than the box.
    bool splitsWord = false;
};

/// Breaks at newlines and, to keep within `width`, between words and between ideographs. Always gives a line.
std::vector<Line> BreakLines(std::span<const Piece> pieces, float width);
Line MeasureLine(std::span<const Piece> pieces, std::size_t begin, std::size_t end);

} // namespace engine
