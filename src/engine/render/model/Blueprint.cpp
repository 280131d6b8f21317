/*
 * Turns a list of posed, painted solids into a mesh for one piece at one level of detail. Build
 * picks the solids that belong, makes their faces, and then drops specks, slivers and faces hidden
 * inside or against other solids before the rest goes to the mesh builder. Sizes are judged
 * against the level's pixel size in model units. Append merges one blueprint into another, and
 * Measure gives the bounds of the full shape.
 */
#include "engine/render/model/Blueprint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

/// A solid is left out when it is fewer pixels across than this, unless it is among the model's largest.
constexpr float SMALLEST_PIXELS = 2.2f;
constexpr float AMONG_LARGEST = 0.75f;
/// A face is left out when it is narrower than this, and has only a sliver of its solid's largest face.
constexpr float NARROWEST_PIXELS = 0.6f;
constexpr float SLIVER = 0.2f;
/// Faces nearer to each other than this touch.
constexpr float TOUCHING = 0.002f;

/// A solid's faces at one level of detail, in the model's space.
struct Body {
    // Points into the blueprint, which must outlive the body.
    const Blueprint::Solid* solid;
    std::vector<Face> faces;
    Bounds bounds;
    /// The side of a square as large as the broadest side of its box.
    float size;
    /// Of a convex solid only.
    std::vector<Vec4> planes;
};

// Each plane holds an outward normal and an offset, so its dot product with a point and 1 is the
// distance, positive outside.
std::vector<Vec4> PlanesOf(std::span<const Face> faces) {
    std::vector<Vec4> planes;
    for (const Face& face : faces) {
        const Vec3 normal = Normalized(AreaVector(face));
        planes.emplace_back(normal, -glm::dot(normal, face.front()));
    }
    return planes;
}

Body MakeBody(const Blueprint::Solid& solid, float pixelSize) {
    const Vec3 scale(glm::length(solid.pose[0]), glm::length(solid.pose[1]), glm::length(solid.pose[2]));
    std::vector<Face> faces =
        solid.primitive->Faces(pixelSize / std::max({scale.x, scale.y, scale.z, 1e-4f}));
    // Measured before posing, along the solid's own axes, so that turning it does not change its
    // size.
    const Vec3 box = BoundsOf(faces).Size() * scale;
    Body body{.solid = &solid, .faces = Posed(std::move(faces), solid.pose)};
    body.bounds = BoundsOf(body.faces);
    body.size = std::sqrt(std::max({box.x * box.y, box.y * box.z, box.z * box.x}));
    if (solid.primitive->IsConvex()) {
        body.planes = PlanesOf(body.faces);
    }
    return body;
}

void DropSpecks(std::vector<Body>& bodies, float pixelSize) {
    float largest = 0;
    for (const Body& body : bodies) {
        largest = std::max(largest, body.size);
    }
    // With a pixel of 0.1 the limit is 0.22, but if the largest solid is only 0.2 it falls to
    // 0.15. The largest therefore always stays.
    const float smallest = std::min(SMALLEST_PIXELS * pixelSize, AMONG_LARGEST * largest);
    // A solid with a last level of its own is exempt, since Belongs already decides when it goes.
    std::erase_if(bodies, [&](const Body& body) { return !body.solid->lastDetail && body.size < smallest; });
}

void DropSlivers(Body& body, float pixelSize) {
    float largest = 0;
    for (const Face& face : body.faces) {
        largest = std::max(largest, glm::length(AreaVector(face)));
    }
    std::erase_if(body.faces, [&](const Face& face) {
        const float area = glm::length(AreaVector(face));
        const float length = glm::length(BoundsOf({&face, 1}).Size());
        // Area over length stands for width. With a pixel of 0.1, a face of area 0.05 and length 1
        // is narrow enough, as 0.05 is below 0.06, but goes only if the largest face is over 0.25.
        return area < SLIVER * largest && area < NARROWEST_PIXELS * pixelSize * length;
    });
}

bool Touches(const Bounds& a, const Bounds& b) {
    // On each axis the larger minimum may pass the smaller maximum by the tolerance: boxes that
    // end at 1 and begin at 1.001 touch.
    return glm::all(glm::lessThanEqual(glm::max(a.min, b.min), glm::min(a.max, b.max) + TOUCHING));
}

// The cover is convex, so a face whose corners are all inside lies inside as a whole. The corners
// are moved out by 0.004: a pressed face ends up 0.004 deep and is hidden, while a flush one
// stands 0.004 out, past the 0.002 allowed, and stays.
bool Hides(const Body& cover, const Face& face) {
    // Looking from just outside tells a face pressed against the cover from one flush with its surface.
    const Vec3 outward = Normalized(AreaVector(face)) * 2.0f * TOUCHING;
    return std::ranges::all_of(face, [&](Vec3 corner) {
        const Vec4 point(corner + outward, 1);
        return std::ranges::all_of(cover.planes,
                                   [&](Vec4 plane) { return glm::dot(plane, point) < TOUCHING; });
    });
}

// The planes were taken before any face was dropped, so a cover still hides with its whole shape
// after losing faces itself. Solids that are not convex have no planes and hide nothing.
void DropHiddenFaces(std::vector<Body>& bodies) {
    for (const Body& cover : bodies) {
        if (cover.planes.empty()) {
            continue;
        }
        for (Body& body : bodies) {
            if (&body != &cover && Touches(body.bounds, cover.bounds)) {
                std::erase_if(body.faces, [&](const Face& face) { return Hides(cover, face); });
            }
        }
    }
}

bool Belongs(const Blueprint::Solid& solid, int piece, int detail) {
    // A solid without a last level compares the level with itself and so is never left out here.
    if (detail > solid.lastDetail.value_or(detail)) {
        return false;
    }
    return piece == Model::SHADOW ? !solid.primitive->IsFlat() : piece == Model::WHOLE || piece == solid.part;
}

// Untinted paint keeps its look whatever it is appended with. Tinted paint multiplies the colours
// and glows if either does.
Paint Repainted(Paint original, Paint paint) {
    if (!original.tinted) {
        return original;
    }
    paint.color = paint.color * original.color;
    paint.glows |= original.glows;
    return paint;
}

} // namespace

void Blueprint::Append(const Blueprint& other, const Mat4& pose, const Paint& paint) {
    for (Solid solid : other.solids) {
        solid.pose = pose * solid.pose;
        solid.paint = Repainted(solid.paint, paint);
        // Part numbers move past those already here: with three parts present, part 1 becomes 4.
        // The parts must therefore be added only after this loop.
        solid.part += solid.part == Model::WITHOUT_PARTS ? 0 : static_cast<int>(parts.size());
        solids.push_back(std::move(solid));
    }
    for (const Model::Part& part : other.parts) {
        parts.push_back({part.name, pose * Vec4(part.pivot, 1)});
    }
}

Bounds Blueprint::Measure() const {
    std::optional<Bounds> all;
    for (const Solid& solid : solids) {
        const Bounds one = BoundsOf(Posed(solid.primitive->Faces(0), solid.pose));
        // The first solid is united with itself, so the bounds do not start from a default box.
        all = one.United(all.value_or(one));
    }
    return all.value_or(Bounds{});
}

Mesh Blueprint::Build(int piece, int detail) const {
    const float pixelSize = Model::PIXEL_SIZES[detail];
    std::vector<Body> bodies;
    for (const Solid& solid : solids) {
        if (Belongs(solid, piece, detail)) {
            bodies.push_back(MakeBody(solid, pixelSize));
        }
    }
    DropSpecks(bodies, pixelSize);
    for (Body& body : bodies) {
        DropSlivers(body, pixelSize);
    }
    DropHiddenFaces(bodies);

    MeshBuilder builder;
    // Coarse levels lose faces that look almost straight down, within about 26 degrees. A single
    // part keeps them.
    const bool open = detail >= Model::FIRST_OPEN_LEVEL && piece < 0;
    // A part is built around its pivot, which becomes the mesh's origin.
    const Mat4 origin = glm::translate(Mat4(1), piece < 0 ? Vec3(0) : -parts[piece].pivot);
    for (Body& body : bodies) {
        std::erase_if(body.faces,
                      [&](const Face& face) { return open && Normalized(AreaVector(face)).y < -0.9f; });
        builder.AddFaces(body.faces, body.solid->paint, origin);
    }
    return builder.ToMesh();
}

} // namespace engine
