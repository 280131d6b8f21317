/*
 * Turns a glyph's flat contours into a closed solid: side walls, a sloping rim, a top face and an
 * underside. Build drops degenerate contours, centres the rest, and takes from the largest contour
 * which side of the lines is filled. That sign then steers the inset and the wall directions, so
 * outer contours and holes go through the same code. Walls are made from the separate contours,
 * whereas each cap first has its holes seamed into the polygon around them, so the seams get no
 * walls.
 */
#include "liveops/word_hunt/WordHuntLetterMesh.h"

#include "engine/render/model/MeshBuilder.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

using Polygon = std::vector<Vec2>;

/// Share of the face's colour on the rim and on the sides.
constexpr float RIM_LIGHT = 0.45f;
// Multiplies the colour, on the underside as well as the sides, while the rim's share is a blend
// towards white.
constexpr float SIDE_SHADE = 0.72f;
/// A corner sharper than this would throw the rim far out; it is cut short.
constexpr float MITRE_LIMIT = 0.5f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum: positive for a counter-clockwise contour, negative for a clockwise one. The unit
// square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
float SignedArea(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return twice / 2;
}

bool Inside(const Polygon& polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[j];
        // Counts the edges met by a ray towards +x. An edge qualifies when its ends lie on
        // different sides of the ray's height, so a level edge is skipped before the division by
        // b.y - a.y could be by zero.
        if ((a.y > point.y) != (b.y > point.y) &&
            point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

// Strict on both tests: segments that merely touch or share an end give a zero product and do not
// cross. SeamEnd needs this, as the edges meeting at the candidate corner would otherwise block
// it.
bool Crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(b - a, c - a);
    const float d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c);
    const float d4 = Cross(d - c, b - c);
    return d1 * d2 < 0 && d3 * d4 < 0;
}

/// The corner of `outer` nearest to `from` that a straight seam reaches without crossing an edge.
std::size_t SeamEnd(const Polygon& outer, Vec2 from) {
    // Corner 0 stands if no corner proves clear.
    std::size_t best = 0;
    float bestDistance = INFINITY;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const float distance = glm::distance(outer[i], from);
        if (distance >= bestDistance) {
            continue;
        }
        bool clear = true;
        for (std::size_t k = 0; k < outer.size() && clear; ++k) {
            clear = !Crosses(from, outer[i], outer[k], outer[(k + 1) % outer.size()]);
        }
        if (clear) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

/// Walks round the hole from its rightmost corner, and back along the seam.
void JoinHole(Polygon& outer, const Polygon& hole) {
    const auto start = static_cast<std::size_t>(
        std::ranges::max_element(hole, {}, [](Vec2 point) { return point.x; }) - hole.begin());
    const std::size_t end = SeamEnd(outer, hole[start]);
    Polygon joined(outer.begin(), outer.begin() + static_cast<std::ptrdiff_t>(end) + 1);
    // Runs one past the end to repeat the hole's starting corner, as the outer's seam corner is
    // repeated below; the seam is thus walked out and back. A square with a square hole becomes 4
    // + 4 + 2 = 10 corners.
    for (std::size_t i = 0; i <= hole.size(); ++i) {
        joined.push_back(hole[(start + i) % hole.size()]);
    }
    joined.insert(joined.end(), outer.begin() + static_cast<std::ptrdiff_t>(end), outer.end());
    outer = std::move(joined);
}

Polygon Cleaned(const Polygon& contour) {
    Polygon cleaned;
    for (Vec2 point : contour) {
        if (cleaned.empty() || glm::distance(cleaned.back(), point) > 1e-4f) {
            cleaned.push_back(point);
        }
    }
    // The ring closes by itself from last corner to first, so a repeated closing point would leave
    // an edge of no length, which Inset cannot normalise.
    while (cleaned.size() > 1 && glm::distance(cleaned.front(), cleaned.back()) <= 1e-4f) {
        cleaned.pop_back();
    }
    return cleaned;
}

/// The contours that enclose something, without repeated corners.
std::vector<Polygon> Usable(const std::vector<Polygon>& glyph) {
    std::vector<Polygon> outline;
    for (const Polygon& contour : glyph) {
        if (Polygon cleaned = Cleaned(contour); cleaned.size() >= 3) {
            outline.push_back(std::move(cleaned));
        }
    }
    return outline;
}

/// Moved so that the middle of its box is the origin, about which the letter turns.
std::vector<Polygon> Centred(std::vector<Polygon> outline) {
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const Polygon& contour : outline) {
        for (Vec2 point : contour) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    for (Polygon& contour : outline) {
        for (Vec2& point : contour) {
            point -= (low + high) / 2.0f;
        }
    }
    return outline;
}

/// 1 where the filled side is the left of the contours' way round, as the largest one runs, else -1.
float FillSideOf(const std::vector<Polygon>& outline) {
    // A hole is smaller than the contour around it, so the largest one is an outer. The outline
    // must not be empty, which both callers check first.
    const auto largest =
        std::ranges::max_element(outline, {}, [](const Polygon& c) { return std::abs(SignedArea(c)); });
    return SignedArea(*largest) > 0 ? 1.0f : -1.0f;
}

Vec3 At(Vec2 point, float height) {
    return {point.x, height, point.y};
}

/// Adds it facing `outward`, whichever way its corners run.
void AddFacing(MeshBuilder& builder, Face face, Vec3 outward, Paint paint) {
    // Just the sign counts, so `outward` need not be of unit length.
    if (glm::dot(AreaVector(face), outward) < 0) {
        std::ranges::reverse(face);
    }
    builder.AddFace(face, paint);
}

void AddCap(MeshBuilder& builder, const std::vector<Polygon>& contours, float height, Vec3 outward,
            Paint paint) {
    for (const Polygon& polygon : WordHuntLetterMesh::JoinHoles(contours)) {
        Face face;
        for (Vec2 point : polygon) {
            face.push_back(At(point, height));
        }
        AddFacing(builder, std::move(face), outward, paint);
    }
}

/// The sides up to the rim, and the rim sloping in to the face.
void AddWalls(MeshBuilder& builder, const Polygon& outline, const Polygon& inset, float fillSide,
              Color color) {
    const float rimFoot = WordHuntLetterMesh::THICKNESS - WordHuntLetterMesh::BEVEL;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const std::size_t next = (i + 1) % outline.size();
        const Vec2 along = outline[next] - outline[i];
        // The left normal of the edge, turned away from the fill. With fillSide 1, an edge along
        // (1, 0) gives (0, 0, -1), the right of its travel. Holes run the other way round, so
        // theirs points into the opening.
        const Vec3 outward = -fillSide * Vec3(-along.y, 0, along.x);
        AddFacing(
            builder,
            {At(outline[i], 0), At(outline[next], 0), At(outline[next], rimFoot), At(outline[i], rimFoot)},
            outward, Paint(color * SIDE_SHADE));
        AddFacing(builder,
                  {At(outline[i], rimFoot), At(outline[next], rimFoot),
                   At(inset[next], WordHuntLetterMesh::THICKNESS),
                   At(inset[i], WordHuntLetterMesh::THICKNESS)},
                  outward + UP * glm::length(along), Paint(Lerp(color, WHITE, RIM_LIGHT)));
    }
}

} // namespace

std::vector<Polygon> WordHuntLetterMesh::JoinHoles(const std::vector<Polygon>& contours) {
    if (contours.empty()) {
        return {};
    }
    const bool outerSign = FillSideOf(contours) > 0;
    std::vector<Polygon> outers;
    std::vector<Polygon> holes;
    for (const Polygon& contour : contours) {
        ((SignedArea(contour) > 0) == outerSign ? outers : holes).push_back(contour);
    }
    // Rightmost hole first: once joined, its corners belong to the outer, so the seams of holes
    // further left can end on them and are tested against its edges.
    std::ranges::sort(holes, std::greater{}, [](const Polygon& hole) {
        return std::ranges::max(hole, {}, [](Vec2 point) { return point.x; }).x;
    });
    for (const Polygon& hole : holes) {
        const auto around =
            std::ranges::find_if(outers, [&](const Polygon& outer) { return Inside(outer, hole[0]); });
        if (around != outers.end()) {
            JoinHole(*around, hole);
        }
    }
    return outers;
}

// Gives one corner for each of the contour's, in the same order; AddWalls pairs them by index.
Polygon WordHuntLetterMesh::Inset(const Polygon& contour, float distance, float fillSide) {
    const std::size_t count = contour.size();
    Polygon inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = glm::normalize(contour[i] - contour[(i + count - 1) % count]);
        const Vec2 after = glm::normalize(contour[(i + 1) % count] - contour[i]);
        const Vec2 inwardBefore = fillSide * Vec2(-before.y, before.x);
        const Vec2 inwardAfter = fillSide * Vec2(-after.y, after.x);
        const Vec2 sum = inwardBefore + inwardAfter;
        // Where the contour doubles back on itself the two normals cancel out, and the next edge's
        // normal serves instead.
        const Vec2 mitre = glm::length(sum) > 1e-4f ? glm::normalize(sum) : inwardAfter;
        // Dividing by the cosine keeps both edges `distance` away: at a square corner 0.03 / 0.707
        // moves the corner 0.042 along the diagonal. The limit caps the move at twice the
        // distance.
        inset.push_back(contour[i] +
                        mitre * (distance / std::max(glm::dot(mitre, inwardAfter), MITRE_LIMIT)));
    }
    return inset;
}

SharedModel WordHuntLetterMesh::Build(const std::vector<Polygon>& glyph, Color color, std::string name) {
    const std::vector<Polygon> outline = Centred(Usable(glyph));
    if (outline.empty()) {
        return {};
    }
    const float fillSide = FillSideOf(outline);
    std::vector<Polygon> insets;
    for (const Polygon& contour : outline) {
        insets.push_back(Inset(contour, BEVEL, fillSide));
    }
    MeshBuilder builder;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        AddWalls(builder, outline[i], insets[i], fillSide, color);
    }
    // The top uses the insets, so that it meets the rim's upper edge; the underside uses the full
    // outline, where the walls start.
    AddCap(builder, insets, THICKNESS, UP, Paint(color));
    AddCap(builder, outline, 0, -UP, Paint(color * SIDE_SHADE));
    return builder.ToModel(std::move(name));
}

} // namespace game
