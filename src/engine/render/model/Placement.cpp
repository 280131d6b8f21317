/*
 * Gathers a line's placement words and turns them into poses. Scale, turns and moves build up one
 * pose for the shape, while rows, grids, rings and mirrors build a list of copies applied on top
 * of it. Read takes one option at a time and returns false for a word that is not its own, so the
 * caller can try it elsewhere. The heights that `on` and `mid` need come in with the call to
 * Poses.
 */
#include "engine/render/model/Placement.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr int MAX_COPIES = 4096;
constexpr std::string_view MOVES[] = {"x", "y", "z"};
constexpr std::string_view TURNS[] = {"rx", "ry", "rz"};

Mat4 Moved(Vec3 offset) {
    return glm::translate(Mat4(1), offset);
}

int ReadCount(Words& words) {
    const int count = words.Integer();
    if (count < 1 || count > MAX_COPIES) {
        words.Reject("a number of copies must be from 1 to 4096");
    }
    return count;
}

/// Every pose of `outer` applied to every pose of `inner`.
std::vector<Mat4> Combined(const std::vector<Mat4>& outer, const std::vector<Mat4>& inner,
                           const Words& words) {
    if (outer.size() * inner.size() > MAX_COPIES) {
        words.Reject("a line cannot make more than 4096 copies");
    }
    std::vector<Mat4> poses;
    for (const Mat4& second : outer) {
        // The inner poses run fastest, which fixes the order in which copies take their paints.
        for (const Mat4& first : inner) {
            poses.push_back(second * first);
        }
    }
    return poses;
}

std::vector<Mat4> Row(int count, Vec3 step, bool centered) {
    std::vector<Mat4> poses;
    for (int i = 0; i < count; ++i) {
        // Centred, 4 copies stand at -1.5, -0.5, 0.5 and 1.5 steps; otherwise they start at 0.
        poses.push_back(Moved(step * (i - (centered ? (count - 1) / 2.0f : 0))));
    }
    return poses;
}

std::vector<Mat4> ReadGrid(Words& words) {
    const glm::ivec3 counts{ReadCount(words), ReadCount(words), ReadCount(words)};
    const Vec3 steps = words.Vector3();
    const auto level =
        Combined(Row(counts.z, steps * FORWARD, true), Row(counts.x, steps * RIGHT, true), words);
    return Combined(Row(counts.y, steps * UP, false), level, words);
}

std::vector<Mat4> ReadRing(Words& words) {
    const int count = ReadCount(words);
    const float arc = words.NumberOr(360);
    const bool whole = arc >= 360 || count == 1;
    std::vector<Mat4> poses;
    for (int i = 0; i < count; ++i) {
        // Turns without a radius, which comes from the line's own offset. A full ring divides by
        // count to keep the last copy off the first: 4 stand at 0, 90, 180 and 270. An arc of 90
        // fills both ends: 3 stand at -45, 0 and 45.
        poses.push_back(glm::mat4_cast(FromYaw(whole ? arc * i / count : arc * i / (count - 1) - arc / 2)));
    }
    return poses;
}

std::vector<Mat4> ReadMirror(Words& words) {
    std::vector<Mat4> poses{Mat4(1)};
    for (const char axis : words.Word()) {
        if (axis < 'x' || axis > 'z') {
            words.Reject("expected 'mirror x', 'mirror z' or 'mirror xz'");
        }
        Mat4 flip(1);
        flip[axis - 'x'] *= -1;
        // Each letter doubles the list: "xz" gives the original, x flipped, z flipped, and both.
        poses = Combined({Mat4(1), flip}, poses, words);
    }
    return poses;
}

} // namespace

bool Placement::Read(Words& words) {
    if (words.Accept("scale")) {
        _scale = Vec3(words.Number());
        if (words.AtNumber()) {
            _scale = {_scale.x, words.Vector2()};
        }
        return true;
    }
    return ReadMove(words) || ReadTurn(words) || ReadCopies(words);
}

bool Placement::ReadMove(Words& words) {
    for (int axis = 0; axis < 3; ++axis) {
        if (words.Accept(MOVES[axis])) {
            _offset[axis] += words.Number();
            return true;
        }
    }
    if (words.Accept("at")) {
        _offset += words.Vector3();
    } else if (words.Accept("on")) {
        _stacked = true;
    } else if (words.Accept("mid")) {
        _centered = true;
    } else {
        return false;
    }
    return true;
}

bool Placement::ReadTurn(Words& words) {
    Vec3 degrees(0);
    if (std::ranges::count(TURNS, words.Peek())) {
        const int axis = words.OneOf(TURNS);
        degrees[axis] = words.Number();
    } else if (words.Accept("along")) {
        // Lays a shape that stands upright along x or z; y needs no turn.
        degrees = std::array{Vec3(0, 0, -90), Vec3(0), Vec3(90, 0, 0)}[words.OneOf(MOVES)];
        _centered = true;
    } else {
        return false;
    }
    // On the left, so a later turn acts on the result of the earlier ones.
    _turn = FromEuler(degrees) * _turn;
    return true;
}

bool Placement::ReadCopies(Words& words) {
    std::vector<Mat4> poses;
    if (words.Accept("row")) {
        const int count = ReadCount(words);
        poses = Row(count, words.Vector3(), false);
    } else if (words.Accept("grid")) {
        poses = ReadGrid(words);
    } else if (words.Accept("ring")) {
        poses = ReadRing(words);
    } else if (words.Accept("mirror")) {
        poses = ReadMirror(words);
    } else {
        return false;
    }
    // Later words copy what earlier ones made: a row of 3 and then `ring 4` turns the whole row,
    // for 12 copies.
    _copies = Combined(poses, _copies, words);
    return true;
}

std::vector<Mat4> Placement::Poses(float ownMiddle, float previousTop) const {
    // Read from the right: centre, scale, turn, then move, whatever order those words came in. The
    // copy comes last, so mirrors and rings work about the block's origin and not the shape's.
    const Mat4 first = Moved(_offset + UP * previousTop) * glm::mat4_cast(_turn) *
                       glm::scale(Mat4(1), _scale) * Moved(UP * -ownMiddle);
    std::vector<Mat4> poses;
    for (const Mat4& copy : _copies) {
        poses.push_back(copy * first);
    }
    return poses;
}

} // namespace engine
