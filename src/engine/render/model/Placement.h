#pragma once

#include "engine/core/Outline.h"

namespace engine {

/// The words of the model language that say where something goes, and how many times.
class Placement {
public:
    /// Takes the next word, with its numbers, if it is one of these.
    bool Read(Words& words);

    /// Whether the poses depend on the thing's own middle, or on the top of the thing before it.
    bool IsCentered() const { return _centered; }
    bool IsStacked() const { return _stacked; }
    /// One for each copy: scaled, turned, moved and then repeated, in whatever order the line has them.
    std::vector<Mat4> Poses(float ownMiddle, float previousTop) const;

private:
    bool ReadMove(Words& words);
    bool ReadTurn(Words& words);
    bool ReadCopies(Words& words);

    bool _centered = false;
    bool _stacked = false;
    Vec3 _scale{1};
    Quat _turn = NO_ROTATION;
    Vec3 _offset{0};
    std::vector<Mat4> _copies{Mat4(1)};
};

} // namespace engine
