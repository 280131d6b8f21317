/*
 * Builds solids as stacks of loops with equally many corners, which Loft joins with a skin and,
 * where needed, two lids. Box, Prism and Lathe stack level loops up the y axis, while Sweep sets
 * copies of one loop around it. Loft drops collapsed faces and settles the winding last, so
 * outlines may run either way round.
 */
#include "engine/render/model/Shapes.h"

namespace engine::shapes {
namespace {

void AddUnlessEmpty(std::vector<Face>& faces, Face face) {
    // Merges equal neighbours, so a quad that ends in a tip becomes a triangle. The first and last
    // corners are neighbours too, but unique does not compare them.
    face.erase(std::unique(face.begin(), face.end()), face.end());
    if (face.size() > 1 && face.front() == face.back()) {
        face.pop_back();
    }
    if (glm::length(AreaVector(face)) > 1e-8f) {
        faces.push_back(std::move(face));
    }
}

/// Turns a solid that encloses a negative volume the right way out.
void FaceOutward(std::vector<Face>& faces) {
    float volume = 0;
    for (const Face& face : faces) {
        // Each term is proportional to the volume of a cone from the origin to the face. Only the
        // sign of the sum matters, and it holds only if all faces are wound alike.
        volume += glm::dot(AreaVector(face), face.front());
    }
    if (volume < 0) {
        std::ranges::for_each(faces, std::ranges::reverse);
    }
}

/// Stretches a skin over loops of equally many points.
std::vector<Face> Loft(const std::vector<Face>& loops, bool capped = true) {
    std::vector<Face> faces;
    for (std::size_t k = 1; k < loops.size(); ++k) {
        const Face& low = loops[k - 1];
        const Face& high = loops[k];
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t j = (i + 1) % low.size();
            AddUnlessEmpty(faces, {low[i], low[j], high[j], high[i]});
        }
    }
    if (capped && !loops.empty()) {
        AddUnlessEmpty(faces, loops.back());
        // The first loop is reversed so that its lid is wound like the sides and the other lid.
        AddUnlessEmpty(faces, Face(loops.front().rbegin(), loops.front().rend()));
    }
    FaceOutward(faces);
    return faces;
}

Face Level(std::span<const Vec2> outline, float y) {
    Face loop;
    for (Vec2 point : outline) {
        loop.emplace_back(point.x, y, point.y);
    }
    return loop;
}

/// A rectangle whose corners are cut by `cut`.
std::array<Vec2, 8> Octagon(Vec2 half, float cut) {
    // With a cut of 0 the corners coincide in pairs, which AddUnlessEmpty merges.
    const Vec2 in = half - cut;
    return {{{in.x, half.y},
             {half.x, in.y},
             {half.x, -in.y},
             {in.x, -half.y},
             {-in.x, -half.y},
             {-half.x, -in.y},
             {-half.x, in.y},
             {-in.x, half.y}}};
}

} // namespace

std::vector<Face> Box(Vec3 size, float bevel) {
    const Vec2 half(size.x / 2, size.z / 2);
    // Keeps the inset rectangle and the waist from turning inside out.
    bevel = std::min({bevel, half.x, half.y, size.y / 2});
    if (bevel <= 0) {
        return Prism(Octagon(half, 0), size.y);
    }
    // Still eight points, to match the waist. Each doubled corner meets two waist corners, which
    // makes a triangle there.
    const auto end = Octagon(half - bevel, 0);
    const auto waist = Octagon(half, bevel);
    return Loft({Level(end, 0), Level(waist, bevel), Level(waist, size.y - bevel), Level(end, size.y)});
}

std::vector<Face> Prism(std::span<const Vec2> outline, float height) {
    return Loft({Level(outline, 0), Level(outline, height)});
}

std::vector<Face> Lathe(std::span<const Vec2> profile, int sides) {
    std::vector<Face> loops;
    for (Vec2 point : profile) {
        loops.push_back(Level(Circle(point.x, sides), point.y));
    }
    // A profile that ends where it starts is a ring and has no open ends to close.
    return Loft(loops, profile.front() != profile.back());
}

std::vector<Face> Sweep(std::span<const Vec2> loop, int steps, float arc) {
    const bool closed = arc >= 360;
    std::vector<Face> loops(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        // For a full turn the last loop repeats the first one's angle exactly, leaving no seam. An
        // arc of 90 in 3 steps gives -45, -15, 15 and 45 degrees.
        const float angle =
            closed ? 2 * PI * (i % steps + 0.5f) / steps : glm::radians(arc * i / steps - arc / 2);
        for (Vec2 point : loop) {
            loops[i].emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        }
    }
    return Loft(loops, !closed);
}

std::vector<Vec2> Circle(float radius, int sides) {
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a side, not a corner, at the top: 4 sides start at 45 degrees.
        const float angle = 2 * PI * (i + 0.5f) / sides;
        corners.emplace_back(radius * std::sin(angle), radius * std::cos(angle));
    }
    return corners;
}

} // namespace engine::shapes
