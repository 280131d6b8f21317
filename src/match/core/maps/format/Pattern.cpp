/*
 * Turns the words of a map's line into lists of poses, in two stages. While the line is read, each
 * call to `Read` offers the next word to four groups in turn; the first that knows it takes it,
 * and repeating words multiply the poses gathered so far. `Frames`, `Sites` and `Copies` then
 * compute poses from the gathered settings without changing them, so they belong after the last
 * word. All chance comes from the caller's generator, so the number and order of draws decide the
 * result.
 */
#include "match/core/maps/format/Pattern.h"

#include "engine/core/Vectors.h"

#include <glm/gtc/matrix_transform.hpp>

namespace game {

using namespace engine;

namespace {

using Poses = std::vector<Mat4>;

constexpr int MOST_IN_A_ROW = 500;
constexpr int MOST_COPIES = 20000;
constexpr int TRIES_PER_SITE = 12;
/// So that even a few things find the last gaps of a crowded place.
constexpr int SPARE_TRIES = 600;

Mat4 Placed(Vec3 position, float yaw = 0) {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(FromYaw(yaw));
}

// Takes a float, so that a count too large for an int can still be compared and rejected before
// anything converts it.
void CheckCopies(float count, const Words& words) {
    if (count > MOST_COPIES) {
        words.Reject("this makes too many copies");
    }
}

/// Every pose of `outer` applied to all of `poses`.
void Repeat(Poses& poses, const Poses& outer, const Words& words) {
    CheckCopies(static_cast<float>(poses.size() * outer.size()), words);
    // The poses so far are moved out and become the inner ones, so a later word repeats the whole
    // result of the earlier ones: a row of 3 and then a ring of 4 give 12 poses, four whole rows.
    for (const Poses inner = std::exchange(poses, {}); const Mat4& second : outer) {
        std::ranges::transform(inner, std::back_inserter(poses),
                               [&](const Mat4& first) { return second * first; });
    }
}

// Centred on the origin, x running fastest: 4 counts with a step of 2 lie at -3, -1, 1 and 3.
Poses Lattice(IVec2 counts, Vec2 steps) {
    Poses poses;
    for (int i = 0; i < counts.x * counts.y; ++i) {
        poses.push_back(
            Placed(OnGround((Vec2(i % counts.x, i / counts.x) - Vec2(counts - 1) / 2.0f) * steps)));
    }
    return poses;
}

Poses ReadRow(Words& words) {
    Poses poses(ReadWhole(words, 1, MOST_IN_A_ROW));
    const Vec3 step = OnGround(ReadPlace(words));
    for (float i = 0; Mat4 & pose : poses) {
        pose = Placed(step * i++);
    }
    return poses;
}

Poses ReadRing(Words& words) {
    Poses poses(ReadWhole(words, 1, MOST_IN_A_ROW));
    const float radius = ReadCoordinate(words);
    const float arc = words.NumberOr(360);
    // A full circle divides by the count, so that the last pose does not fall on the first: 4 give
    // 0, 90, 180 and 270. A part divides by one less and is centred: 3 over 90 give -45, 0 and 45.
    // A single pose counts as whole, which avoids dividing by zero.
    const bool whole = arc >= 360 || poses.size() == 1;
    for (float i = 0; Mat4 & pose : poses) {
        pose = Placed(Vec3(0), arc * i++ / (poses.size() - !whole) - (whole ? 0 : arc / 2)) *
               Placed(FORWARD * radius);
    }
    return poses;
}

Poses ReadAlong(Words& words, const MapSource& source) {
    const float step = ReadPositive(words);
    const Spline line = source.ReadFigure(words).ToSpline();
    CheckCopies(line.Length() / step, words);
    // The step is adjusted to fit the line: length 10 with step 3 makes 3 gaps of 3.33. An open
    // line gets a pose at both ends, a closed one leaves out the last, which would repeat the
    // first.
    const int gaps = std::max(RoundToInt(line.Length() / step), 1);
    Poses poses;
    for (int i = 0; i < gaps + !line.IsClosed(); ++i) {
        const float distance = line.Length() * i / gaps;
        poses.push_back(Placed(line.PositionAt(distance), HeadingOf(line.DirectionAt(distance))));
    }
    return poses;
}

Poses ReadMirrors(Words& words) {
    constexpr std::string_view AXES[] = {"x", "z", "xz"};
    // The axes become bits, x 1 and z 2, and the loop keeps every subset of them: `xz` gives 4
    // images, the unflipped one included.
    const int axes = words.OneOf(AXES) + 1;
    Poses poses;
    for (int flips = 0; flips < 4; ++flips) {
        if ((flips & axes) == flips) {
            poses.push_back(glm::scale(Mat4(1), Vec3(flips & 1 ? -1 : 1, 1, flips & 2 ? -1 : 1)));
        }
    }
    return poses;
}

Poses ReadQuarters(Words& words) {
    Poses poses(words.AtNumber() ? ReadWhole(words, 1, 4) : 4);
    for (float i = 0; Mat4 & pose : poses) {
        pose = Placed(Vec3(0), 90 * i++);
    }
    return poses;
}

} // namespace

bool Pattern::Read(Words& words, const MapSource& source) {
    return ReadOwnPose(words) || ReadRepeat(words, source) || ReadSpread(words, source) || ReadFrame(words);
}

bool Pattern::ReadOwnPose(Words& words) {
    if (words.Accept("turn")) {
        _turn += words.Number();
    } else if (words.Accept("scale")) {
        _scale = ReadPositive(words);
    } else if (words.Accept("spin")) {
        _spin = words.AtNumber() ? ReadPositive(words) : 0;
    } else if (words.Accept("jitter")) {
        // A shift as far as a place may lie: beyond it, a copy would land off every map.
        _shift = ReadCoordinate(words);
        _wobble = words.NumberOr(0);
    } else if (words.Accept("vary")) {
        // With at most 0.9, the random factor stays between 0.1 and 1.9, so no copy shrinks to
        // nothing or turns inside out.
        _vary = std::clamp(words.Number(), 0.0f, 0.9f);
    } else if (words.Accept("chance")) {
        _chance = words.Number();
    } else {
        return false;
    }
    return true;
}

bool Pattern::ReadRepeat(Words& words, const MapSource& source) {
    if (words.Accept("row")) {
        Repeat(_repeats, ReadRow(words), words);
    } else if (words.Accept("grid")) {
        // The braces matter: they guarantee that the counts are read from left to right.
        const IVec2 counts{ReadWhole(words, 1, MOST_IN_A_ROW), ReadWhole(words, 1, MOST_IN_A_ROW)};
        Repeat(_repeats, Lattice(counts, ReadPlace(words)), words);
    } else if (words.Accept("ring")) {
        Repeat(_repeats, ReadRing(words), words);
    } else if (words.Accept("along")) {
        Repeat(_repeats, ReadAlong(words, source), words);
    } else if (words.Accept("angle")) {
        // Turns all the repeats so far about the origin as one body, whereas `turn` turns each
        // copy in its own place.
        Repeat(_repeats, {Placed(Vec3(0), words.Number())}, words);
    } else {
        return false;
    }
    return true;
}

bool Pattern::ReadSpread(Words& words, const MapSource& source) {
    if (words.Accept("scatter")) {
        _wanted = ReadWhole(words, 1, MOST_COPIES);
        _region = source.ReadFigure(words);
    } else if (words.Accept("fill")) {
        _fillStep = ReadPositive(words);
        _region = source.ReadFigure(words);
        // Counts both ends of each side: 10 by 10 with step 2 makes 36 sites. Checking here stops
        // too fine a step before `Sites` builds the lattice.
        const Vec2 counts = _region->Box().Size() / _fillStep + 1.0f;
        CheckCopies(counts.x * counts.y, words);
    } else if (words.Accept("loose")) {
        _loose = true;
    } else {
        return false;
    }
    return true;
}

bool Pattern::ReadFrame(Words& words) {
    if (words.Accept("at")) {
        _offset += OnGround(ReadPlace(words));
    } else if (words.Accept("y")) {
        _offset.y += ReadCoordinate(words);
    } else if (words.Accept("mirror")) {
        Repeat(_images, ReadMirrors(words), words);
    } else if (words.Accept("quarters")) {
        Repeat(_images, ReadQuarters(words), words);
    } else {
        return false;
    }
    return true;
}

Poses Pattern::Frames() const {
    Poses frames;
    for (const Mat4& image : _images) {
        // The offset is applied inside the image, so it is mirrored and turned too, wherever `at`
        // stood in the line: `at 10 5` with `mirror x` gives x 10 and -10.
        frames.push_back(glm::translate(image, _offset));
    }
    return frames;
}

Poses Pattern::Sites(Generator& random) const {
    if (!_region) {
        return {Mat4(1)};
    }
    const Rect box = _region->Box();
    // Scattering draws more candidates than wanted, 660 for 5, since some fall outside the region
    // and are erased below.
    Poses sites = _wanted ? Poses(*_wanted * TRIES_PER_SITE + SPARE_TRIES)
                          : Lattice(IVec2(box.Size() / _fillStep) + 1, Vec2(_fillStep));
    for (Mat4& site : sites) {
        site = Placed(_wanted ? OnGround(box.At(Vec2{random.Value(), random.Value()}))
                              : OnGround(box.Center()) + Vec3(site[3]));
    }
    // The small margin keeps lattice points that lie right on the edge from being lost to
    // rounding.
    const Contour region = _region->Grown(0.01f);
    std::erase_if(sites, [&](const Mat4& site) { return !region.Contains(ToVector2(site[3])); });
    return sites;
}

Poses Pattern::Copies(Generator& random) const {
    Poses copies;
    for (const Mat4& repeat : _repeats) {
        if (random.Value() <= _chance) {
            copies.push_back(repeat * OwnPose(random));
        }
    }
    return copies;
}

Mat4 Pattern::OwnPose(Generator& random) const {
    const float spin = _spin ? random.Range(0.0f, 360.0f) : 0;
    // A positive step rounds the angle down to a multiple, 200 with step 90 becoming 180; a step
    // of 0 must skip the division. The wobble is added afterwards, so it is not rounded away.
    const float yaw =
        _turn + (_spin > 0.0f ? std::floor(spin / *_spin) * *_spin : spin) + random.Range(-_wobble, _wobble);
    const Vec3 shift = OnGround(random.InsideUnitCircle() * _shift);
    return glm::scale(Placed(shift, yaw), Vec3(_scale * random.Range(1 - _vary, 1 + _vary)));
}

} // namespace game
