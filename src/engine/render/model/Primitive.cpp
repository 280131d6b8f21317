/*
 * Turns one shape of the model language into faces. Read finds the name in the table of kinds and
 * checks the numbers, ReadOption adds the changes, and Faces calls the maker from the table and
 * then deforms what it made. Most round makers describe a half outline of (radius, y) points and
 * hand it to Spun, or a loop to Swept, and both ask FacetsFor how many sides the pixel size calls
 * for. Makers index the leading numbers directly, so the table's fewest has to cover every number
 * that has no fallback.
 */
#include "engine/render/model/Primitive.h"

#include "engine/render/model/Shapes.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// How far a flat shape stands off the surface that it is put on.
constexpr float LIFT = 0.015f;
/// By how many pixels a coarse outline may miss the true one.
constexpr float TOLERANCE = 0.8f;
constexpr int MAX_SIDES = 96;
// As a kind's `most`, this also says that the numbers after the fixed ones come in pairs.
constexpr std::size_t MANY = 400;

enum class Form { Convex, Any, Flat };

// Twice the area of a regular polygon in a unit circle. Only ratios of it are used, so the factor
// cancels.
float PolygonArea(int sides) {
    return sides * std::sin(2 * PI / sides);
}

/// An outline of (across, y) points, given a thickness at right angles to `across`.
std::vector<Face> Slab(std::span<const Vec2> outline, float thickness, Vec3 across) {
    const Vec3 through = glm::cross(across, UP);
    // Prism raises its outline along y, so the matrix sends x to `across`, y to `through` and z to
    // up. The last column moves it back by half the thickness, which centres the slab.
    return Posed(shapes::Prism(outline, thickness),
                 Mat4(Vec4(across, 0), Vec4(through, 0), Vec4(UP, 0), Vec4(through * -thickness / 2.0f, 1)));
}

// Nothing turns this face round later, so the points must run from +z towards +x for it to look
// up.
std::vector<Face> Floor(std::span<const Vec2> outline) {
    Face face;
    for (Vec2 point : outline) {
        face.emplace_back(point.x, LIFT, point.y);
    }
    return {face};
}

} // namespace

struct Primitive::Kind {
    std::string_view name;
    std::string_view usage;
    std::size_t fewest;
    std::size_t most;
    /// How many numbers come first that are sizes, and so not negative.
    std::size_t sizes;
    Form form;
    std::vector<Face> (Primitive::*make)(float) const;
};

std::span<const Primitive::Kind> Primitive::Kinds() {
    // Each Primitive keeps a pointer into this table, so it has to outlive them all.
    static constexpr Kind KINDS[] = {
        {"box", "width [height depth]", 1, 3, 3, Form::Convex, &Primitive::Box},
        {"cyl", "radius height [top-radius]", 2, 3, 3, Form::Convex, &Primitive::Cylinder},
        {"cone", "radius height", 2, 2, 2, Form::Convex, &Primitive::Cone},
        {"ball", "radius [height]", 1, 2, 2, Form::Convex, &Primitive::Ball},
        {"dome", "radius [height]", 1, 2, 2, Form::Convex, &Primitive::Dome},
        {"lathe", "radius y radius y ...", 4, MANY, 0, Form::Any, &Primitive::Lathe},
        {"rod", "radius x y z x y z [end-radius]", 7, 8, 1, Form::Convex, &Primitive::Rod},
        {"torus", "radius tube-radius", 2, 2, 2, Form::Any, &Primitive::Torus},
        {"pipe", "radius inner-radius height", 3, 3, 3, Form::Any, &Primitive::Pipe},
        {"roof", "width height depth", 3, 3, 3, Form::Convex, &Primitive::Roof},
        {"wedge", "width height depth", 3, 3, 3, Form::Convex, &Primitive::Wedge},
        {"star", "radius inner-radius height", 3, 3, 3, Form::Any, &Primitive::Star},
        {"prism", "height x z x z x z ...", 7, MANY, 1, Form::Any, &Primitive::Prism},
        {"extrude", "depth x y x y x y ...", 7, MANY, 1, Form::Any, &Primitive::Extrusion},
        {"profile", "width z y z y z y ...", 7, MANY, 1, Form::Any, &Primitive::Profile},
        {"panel", "width height", 2, 2, 2, Form::Flat, &Primitive::Panel},
        {"tile", "width depth", 2, 2, 2, Form::Flat, &Primitive::Tile},
        {"disc", "radius", 1, 1, 1, Form::Flat, &Primitive::Disc},
    };
    return KINDS;
}

std::optional<Primitive> Primitive::Read(std::string_view name, Words& words) {
    const auto kind = std::ranges::find(Kinds(), name, &Kind::name);
    if (kind == Kinds().end()) {
        return std::nullopt;
    }
    Primitive primitive;
    primitive._kind = &*kind;
    while (words.AtNumber()) {
        primitive._numbers.push_back(words.Number());
        // The size after the push is the number's place counted from one. A prism has one size, so
        // its height is checked while its coordinates may be negative.
        if (primitive._numbers.size() <= kind->sizes && primitive._numbers.back() < 0) {
            words.Reject("a size cannot be negative");
        }
    }
    const std::size_t count = primitive._numbers.size();
    // An open list must exceed its fewest by whole pairs: a prism takes 7 or 9 numbers but not 8.
    // Testing `count < fewest` first keeps the unsigned subtraction from wrapping.
    if (count < kind->fewest || count > kind->most || (kind->most == MANY && (count - kind->fewest) % 2)) {
        words.Reject(fmt::format("expected '{} {}'", name, kind->usage));
    }
    return primitive;
}

bool Primitive::ReadOption(Words& words) {
    if (words.Accept("bevel")) {
        _bevel = words.Number();
    } else if (words.Accept("sides")) {
        // The lower limit also keeps a written 0 from being stored, which would mean a choice by
        // radius.
        _sides = std::clamp(words.Integer(), 3, MAX_SIDES);
    } else if (words.Accept("arc")) {
        _arc = std::clamp(words.Number(), 1.0f, 360.0f);
    } else if (words.Accept("taper")) {
        _taper.x = words.Number();
        // A single number tapers x and z alike, so x has to be read first.
        _taper.y = words.NumberOr(_taper.x);
    } else if (words.Accept("lean")) {
        _lean = words.Vector2();
    } else {
        return false;
    }
    return true;
}

std::vector<Face> Primitive::Faces(float pixelSize) const {
    std::vector<Face> faces = (this->*_kind->make)(pixelSize);
    if (_taper != Vec2(1) || _lean != Vec2(0)) {
        Deform(faces);
    }
    return faces;
}

bool Primitive::IsConvex() const {
    // A partial arc counts as not convex whatever its angle.
    return _kind->form == Form::Convex && _arc >= 360;
}

bool Primitive::IsFlat() const {
    return _kind->form == Form::Flat;
}

float Primitive::Number(std::size_t index, float fallback) const {
    return index < _numbers.size() ? _numbers[index] : fallback;
}

std::vector<Vec2> Primitive::Pairs(std::size_t first) const {
    std::vector<Vec2> pairs;
    // A last number without a partner is left out.
    for (std::size_t i = first; i + 1 < _numbers.size(); i += 2) {
        pairs.emplace_back(_numbers[i], _numbers[i + 1]);
    }
    return pairs;
}

Primitive::Facets Primitive::FacetsFor(float radius, float pixelSize) const {
    const int usual = radius < 0.16f ? 6 : radius < 0.6f ? 8 : radius < 2 ? 12 : radius < 6 ? 16 : 24;
    const int written = _sides ? _sides : usual;
    // Both would spoil the division below, and a pixel size of 0 asks for the written shape
    // anyway.
    if (pixelSize <= 0 || radius <= 0) {
        return {written, 1};
    }
    // The middle of a flat lies radius * (1 - cos(PI / sides)) inside the circle, and this solves
    // for the sides that keep that within TOLERANCE pixels. Radius 1 at pixel size 0.1 gives PI /
    // acos(0.92), about 7.8, so 8 sides instead of the usual 12, with a swell of about 1.03. The
    // lower bound of -1 keeps acos defined when a pixel dwarfs the shape.
    const float needed = PI / std::acos(std::max(1 - TOLERANCE * pixelSize / radius, -1.0f));
    // Distance only ever takes sides away, and a triangle is left for shapes whose radius is under
    // a pixel, unless one was written.
    const int sides = std::min(written, std::max(CeilToInt(needed), radius < pixelSize ? 3 : 4));
    return {sides, std::sqrt(PolygonArea(written) / PolygonArea(sides))};
}

void Primitive::Deform(std::vector<Face>& faces) const {
    const Bounds bounds = BoundsOf(faces);
    for (Face& face : faces) {
        for (Vec3& corner : face) {
            const float t = InverseLerp(bounds.min.y, bounds.max.y, corner.y);
            // Scaling is about the y axis and grows with height, as does the lean. With taper 0.5
            // and lean 0.2, a corner at x = 1 goes to 0.85 halfway up and to 0.7 at the top.
            // Heights stay as they are, so the bounds taken beforehand remain right.
            const Vec2 moved = Vec2(corner.x, corner.z) * Lerp(Vec2(1), _taper, t) + _lean * t;
            corner = {moved.x, corner.y, moved.y};
        }
    }
}

std::vector<Face> Primitive::Spun(std::vector<Vec2> profile, float pixelSize) const {
    const float radius = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
    if (_arc < 360) {
        // A partial turn needs a closed loop: from the last point in to the axis, along it, and
        // back out to the first. Sweep then closes the two cut ends.
        profile.emplace_back(0, profile.back().y);
        profile.emplace_back(0, profile.front().y);
        return Swept(profile, radius, pixelSize);
    }
    const Facets facets = FacetsFor(radius, pixelSize);
    for (Vec2& point : profile) {
        // Only radii swell, so the height stays exact.
        point.x *= facets.swell;
    }
    return shapes::Lathe(profile, facets.sides);
}

std::vector<Face> Primitive::Swept(std::span<const Vec2> loop, float radius, float pixelSize) const {
    // A ring shows its outline twice, so it is kept rounder than a solid.
    const int sides = FacetsFor(radius, pixelSize / 2).sides;
    // The sides are meant for a full turn, so an arc gets its share: 12 sides over 90 degrees make
    // 3 steps. Two is the least, even for a narrow arc.
    return shapes::Sweep(loop, std::max(CeilToInt(sides * _arc / 360), 2), _arc);
}

std::vector<Face> Primitive::Box(float pixelSize) const {
    const float width = _numbers[0];
    // Missing sizes repeat the width, and a bevel of two pixels or less is dropped to save faces.
    return shapes::Box({width, Number(1, width), Number(2, width)}, _bevel > 2 * pixelSize ? _bevel : 0);
}

std::vector<Face> Primitive::Cylinder(float pixelSize) const {
    const float bottom = _numbers[0];
    const float height = _numbers[1];
    const float top = Number(2, bottom);
    // These limits keep the radii from going negative and the two bevels from crossing. A top
    // radius of 0 gives a cut of 0 and so the plain outline.
    const float cut = std::min({_bevel, bottom, top, height / 2});
    if (cut > 2 * pixelSize) {
        return Spun({{bottom - cut, 0}, {bottom, cut}, {top, height - cut}, {top - cut, height}}, pixelSize);
    }
    return Spun({{bottom, 0}, {top, height}}, pixelSize);
}

std::vector<Face> Primitive::Cone(float pixelSize) const {
    // The ring of radius 0 collapses into the tip, and the sides become triangles.
    return Spun({{_numbers[0], 0}, {0, _numbers[1]}}, pixelSize);
}

std::vector<Face> Primitive::Ball(float pixelSize) const {
    const float radius = _numbers[0];
    const float height = Number(1, 2 * radius);
    const int sides = FacetsFor(radius, pixelSize).sides;
    // Bands cover half a turn, so half as many as the sides keep the facets about even. Four sides
    // or fewer leave one ring at half height between two tips.
    const int bands = sides < 5 ? 2 : std::max(sides / 2, 3);
    std::vector<Vec2> profile{{0, 0}};
    for (int i = 1; i < bands; ++i) {
        const float angle = PI * i / bands;
        profile.emplace_back(radius * std::sin(angle), height * (1 - std::cos(angle)) / 2);
    }
    // Written out because the sine of PI is not exactly 0 in floats, and the points of a tip must
    // coincide to be merged.
    profile.emplace_back(0, height);
    return Spun(std::move(profile), pixelSize);
}

std::vector<Face> Primitive::Dome(float pixelSize) const {
    const float radius = _numbers[0];
    const float height = Number(1, radius);
    // A quarter turn gets a quarter of the sides, rounded up: 12 give 3 bands and 5 give 2.
    const int bands = (FacetsFor(radius, pixelSize).sides + 3) / 4;
    std::vector<Vec2> profile;
    for (int i = 0; i < bands; ++i) {
        const float angle = PI / 2 * i / bands;
        profile.emplace_back(radius * std::cos(angle), height * std::sin(angle));
    }
    profile.emplace_back(0, height);
    return Spun(std::move(profile), pixelSize);
}

std::vector<Face> Primitive::Lathe(float pixelSize) const {
    std::vector<Vec2> profile = Pairs(0);
    // Going backwards means that an erased point shifts only those already visited. Both ends
    // always stay, and the table's four numbers ensure the two points that this subtraction needs.
    for (std::size_t i = profile.size() - 2; i > 0; --i) {
        const Vec2 chord = Normalized(profile[i + 1] - profile[i - 1]);
        const Vec2 offset = profile[i] - profile[i - 1];
        // The cross product with a unit chord is the point's distance from the line between its
        // neighbours. At pixel size 0.1, a point 0.05 off that line is below 0.08 and goes. At 0
        // nothing does, and three points are always left.
        if (profile.size() > 3 && std::abs(chord.x * offset.y - chord.y * offset.x) < TOLERANCE * pixelSize) {
            profile.erase(profile.begin() + i);
        }
    }
    return Spun(std::move(profile), pixelSize);
}

std::vector<Face> Primitive::Rod(float pixelSize) const {
    const Vec3 from(_numbers[1], _numbers[2], _numbers[3]);
    const Vec3 way = Vec3(_numbers[4], _numbers[5], _numbers[6]) - from;
    // The rod is made upright, so the quarter turn, which applies first, lays it along z before it
    // is pointed along `way`.
    const Quat turn = LookRotation(way) * FromEuler({90, 0, 0});
    return Posed(Spun({{_numbers[0], 0}, {Number(7, _numbers[0]), glm::length(way)}}, pixelSize),
                 glm::translate(Mat4(1), from) * glm::mat4_cast(turn));
}

std::vector<Face> Primitive::Torus(float pixelSize) const {
    const float tube = _numbers[1];
    const int sides = tube < pixelSize ? 3 : tube < 3 * pixelSize ? 4 : 6;
    std::vector<Vec2> loop = shapes::Circle(tube, sides);
    // The polygon's lowest point is measured because it need not lie a full `tube` down: with 6
    // sides it is at about -0.87 * tube. Lifting by it stands the ring on y = 0.
    const float lowest = std::ranges::min(loop, {}, [](Vec2 point) { return point.y; }).y;
    for (Vec2& point : loop) {
        point += Vec2(_numbers[0], -lowest);
    }
    return Swept(loop, _numbers[0] + tube, pixelSize);
}

std::vector<Face> Primitive::Pipe(float pixelSize) const {
    const float outer = _numbers[0];
    const float inner = _numbers[1];
    const float height = _numbers[2];
    const std::array<Vec2, 4> loop{{{inner, 0}, {outer, 0}, {outer, height}, {inner, height}}};
    return Swept(loop, outer, pixelSize);
}

std::vector<Face> Primitive::Roof(float) const {
    const float half = _numbers[2] / 2;
    // The outline lies across the depth, so the ridge runs along the width.
    return Slab(std::array<Vec2, 3>{{{-half, 0}, {0, _numbers[1]}, {half, 0}}}, _numbers[0], FORWARD);
}

std::vector<Face> Primitive::Wedge(float) const {
    const float half = _numbers[2] / 2;
    return Slab(std::array<Vec2, 3>{{{-half, 0}, {-half, _numbers[1]}, {half, 0}}}, _numbers[0], FORWARD);
}

std::vector<Face> Primitive::Star(float) const {
    // Here `sides` counts the points of the star, not its corners.
    const int points = _sides ? _sides : 5;
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        // Even corners take the outer radius and odd ones the inner.
        outline.push_back(_numbers[i % 2] * Vec2(std::sin(PI * i / points), -std::cos(PI * i / points)));
    }
    return shapes::Prism(outline, _numbers[2]);
}

std::vector<Face> Primitive::Prism(float) const {
    return shapes::Prism(Pairs(1), _numbers[0]);
}

std::vector<Face> Primitive::Extrusion(float) const {
    // Unlike Prism, which raises its outline from y = 0, this and Profile stand the outline
    // upright and centre the thickness on it.
    return Slab(Pairs(1), _numbers[0], RIGHT);
}

std::vector<Face> Primitive::Profile(float) const {
    return Slab(Pairs(1), _numbers[0], FORWARD);
}

std::vector<Face> Primitive::Panel(float) const {
    const float half = _numbers[0] / 2;
    const float height = _numbers[1];
    // This order makes the face look along +z, the way it is lifted.
    return {Face{{half, 0, LIFT}, {half, height, LIFT}, {-half, height, LIFT}, {-half, 0, LIFT}}};
}

std::vector<Face> Primitive::Tile(float) const {
    const Vec2 half = Vec2(_numbers[0], _numbers[1]) / 2.0f;
    return Floor(std::array<Vec2, 4>{{-half, {-half.x, half.y}, half, {half.x, -half.y}}});
}

std::vector<Face> Primitive::Disc(float pixelSize) const {
    const Facets facets = FacetsFor(_numbers[0], pixelSize);
    // The arc plays no part here; a disc is always whole.
    return Floor(shapes::Circle(_numbers[0] * facets.swell, facets.sides));
}

} // namespace engine
