/*
 * Turns flat polygons into flat-shaded triangles and packs them into an indexed mesh. A face gets
 * its normal from its area vector, is cut by ear clipping, and joins a list of loose triangles;
 * floors, rectangles and posed faces take that path too, while a copied model adds its finished
 * triangles directly. Welding waits until the mesh is asked for and leaves the list as it was, so
 * more can be added afterwards. Corner order matters throughout, since it decides which way a face
 * looks.
 */
#include "engine/render/model/MeshBuilder.h"

#include <unordered_map>

namespace engine {
namespace {

using Corners = std::array<Vec3, 3>;

constexpr float NO_AREA = 1e-9f;

// Twice the triangle's area, positive if its corners turn the way the face does and 0 if they lie
// in line.
float Turn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    return glm::dot(glm::cross(b - a, c - a), normal);
}

// A point on the ear's edge counts as covered. One equal to an ear's corner does not, or its own
// corners would block it.
bool IsEar(const Corners& ear, const Face& rest, Vec3 normal) {
    const auto covered = [&](Vec3 p) {
        return std::ranges::count(ear, p) == 0 && Turn(ear[0], ear[1], p, normal) >= 0 &&
               Turn(ear[1], ear[2], p, normal) >= 0 && Turn(ear[2], ear[0], p, normal) >= 0;
    };
    return Turn(ear[0], ear[1], ear[2], normal) > 0 && std::ranges::none_of(rest, covered);
}

glm::u8vec4 PackColor(const Paint& paint) {
    // Half scale leaves room to brighten: a shade of 1 packs to 0.5 * 255 + 0.5 = 128, and a shade
    // of 2 to 255, where the clamp stops it.
    const Vec3 color = Vec3(paint.color.r, paint.color.g, paint.color.b) * (paint.tinted ? 0.5f : 1.0f);
    return {glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f, paint.tinted ? Mesh::Vertex::TINTED : 0};
}

bool IsMirrored(const Mat4& pose) {
    return glm::determinant(glm::mat3(pose)) < 0;
}

/// Makes triangles share as many vertices as their last corners allow.
class Welder {
public:
    void Add(const Corners& corners, glm::i8vec4 normal, glm::u8vec4 color) {
        std::array<std::uint32_t, 3> ids{At(corners[0]), At(corners[1]), At(corners[2])};
        const int last = ChooseLast(ids, normal, color);
        // A vertex without looks has so far lent triangles nothing but its position, so giving it
        // some changes none of them.
        mesh.vertices[ids[last]].normal = normal;
        mesh.vertices[ids[last]].color = color;
        // Turns the triangle round until the chosen corner comes last, which keeps its winding:
        // with last = 0 the order is 1, 2, 0.
        for (int i = 1; i <= 3; ++i) {
            mesh.indices.push_back(ids[(last + i) % 3]);
        }
    }

    Mesh mesh;

private:
    /// The newest vertex at a position.
    std::uint32_t At(Vec3 position) {
        const auto [place, isNew] = _newest.try_emplace(Key(position), mesh.vertices.size());
        if (isNew) {
            // The normal starts as zero, which marks a vertex without looks; a packed unit normal
            // cannot be all zero.
            mesh.vertices.push_back({position});
        }
        return place->second;
    }

    /// The corner that has these looks already, else one without any, else a copy of the first.
    int ChooseLast(std::array<std::uint32_t, 3>& ids, glm::i8vec4 normal, glm::u8vec4 color) {
        for (int i : {0, 2, 1}) {
            if (mesh.vertices[ids[i]].normal == normal && mesh.vertices[ids[i]].color == color) {
                return i;
            }
        }
        for (int i : {0, 2, 1}) {
            if (mesh.vertices[ids[i]].normal == glm::i8vec4(0)) {
                return i;
            }
        }
        const Vec3 position = mesh.vertices[ids[0]].position;
        // Forgetting the old vertex makes At add a new one. Triangles that already use the old one
        // keep it, and later ones find the copy.
        _newest.erase(Key(position));
        ids[0] = At(position);
        return 0;
    }

    /// To the nearest 1/512 unit, within 2048 units of the origin.
    static std::uint64_t Key(Vec3 position) {
        // The mask keeps 21 bits of each coordinate, negative ones in two's complement: 1.5
        // becomes 768 and -1/512 becomes 0x1FFFFF. Farther out the bits wrap, so x = 2048 and x =
        // -2048 share a key.
        const auto cell = glm::u64vec3(glm::i64vec3(glm::round(position * 512.0f))) & std::uint64_t{0x1FFFFF};
        return cell.x << 42 | cell.y << 21 | cell.z;
    }

    std::unordered_map<std::uint64_t, std::uint32_t> _newest;
};

} // namespace

// Clips the ear that cuts the shortest diagonal each time, so a convex face is cut in ever wider rings
// rather than a fan of slivers: a software rasteriser pays for every tile that an edge crosses. Clipping an
// ear changes the corners either side of it, so only they are scored again, and all of them before giving
// up. A score of 0 or below is no ear.
std::vector<Corners> Triangulate(Face rest, Vec3 normal) {
    const auto earAt = [&](std::size_t i) {
        const std::size_t count = rest.size();
        return Corners{rest[(i + count - 1) % count], rest[i], rest[(i + 1) % count]};
    };
    const auto score = [&](std::size_t i) {
        const Corners ear = earAt(i);
        return IsEar(ear, rest, normal) ? 1 / (1 + glm::distance(ear[0], ear[2])) : 0.0f;
    };
    std::vector<float> scores(rest.size());
    const auto scoreAll = [&] {
        for (std::size_t i = 0; i < rest.size(); ++i) {
            scores[i] = score(i);
        }
        return static_cast<std::size_t>(std::ranges::max_element(scores) - scores.begin());
    };
    scoreAll();
    std::vector<Corners> triangles;
    while (rest.size() >= 3) {
        auto best = static_cast<std::size_t>(std::ranges::max_element(scores) - scores.begin());
        // A clipped corner may have been what blocked an ear elsewhere, so a stored 0 can be out
        // of date. A stored positive score cannot, because losing a corner covers nothing new.
        if (scores[best] <= 0) {
            best = scoreAll();
        }
        if (scores[best] <= 0) {
            break;
        }
        triangles.push_back(earAt(best));
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(best));
        scores.erase(scores.begin() + static_cast<std::ptrdiff_t>(best));
        if (rest.size() >= 3) {
            // The next corner has moved into the gap, or is the first if the last was clipped:
            // clipping index 4 of 5 corners gives after = 0 and before = 3.
            const std::size_t after = best % rest.size();
            const std::size_t before = (after + rest.size() - 1) % rest.size();
            scores[before] = score(before);
            scores[after] = score(after);
        }
    }
    return triangles;
}

Vec3 AreaVector(std::span<const Vec3> face) {
    Vec3 sum(0);
    for (std::size_t i = 2; i < face.size(); ++i) {
        // A fan from the first corner. Where a hollow face makes it overshoot, the crosses point
        // the other way and cancel the excess.
        sum += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
    }
    return sum / 2.0f;
}

std::vector<Face> Posed(std::vector<Face> faces, const Mat4& pose) {
    const bool mirrored = IsMirrored(pose);
    for (Face& face : faces) {
        for (Vec3& corner : face) {
            corner = pose * Vec4(corner, 1);
        }
        if (mirrored) {
            std::ranges::reverse(face);
        }
    }
    return faces;
}

Bounds BoundsOf(std::span<const Face> faces) {
    std::optional<Bounds> bounds;
    for (const Face& face : faces) {
        for (Vec3 corner : face) {
            bounds = Bounds{corner, corner}.United(bounds.value_or(Bounds{corner, corner}));
        }
    }
    return bounds.value_or(Bounds{});
}

void MeshBuilder::AddFace(std::span<const Vec3> corners, Paint paint) {
    const Vec3 area = AreaVector(corners);
    if (glm::length(area) < NO_AREA) {
        return;
    }
    const Vec3 normal = glm::normalize(area);
    for (const Corners& triangle : Triangulate(Face(corners.begin(), corners.end()), normal)) {
        _triangles.push_back({triangle, Mesh::Vertex::PackNormal(normal, paint.glows), PackColor(paint)});
    }
}

void MeshBuilder::AddFaces(std::span<const Face> faces, Paint paint, const Mat4& pose) {
    for (const Face& face : Posed({faces.begin(), faces.end()}, pose)) {
        AddFace(face, paint);
    }
}

void MeshBuilder::AddFloor(std::span<const Vec2> corners, float height, Paint paint) {
    Face face;
    for (Vec2 corner : corners) {
        face.emplace_back(corner.x, height, corner.y);
    }
    if (AreaVector(face).y < 0) {
        std::ranges::reverse(face);
    }
    AddFace(face, paint);
}

void MeshBuilder::AddRectangle(Vec2 min, Vec2 max, float height, Paint paint) {
    AddFloor(std::array{min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}, height, paint);
}

// The tint is baked in, so the copy no longer takes one from whatever shows it.
void MeshBuilder::AddModel(const Model& model, const Mat4& pose, std::optional<Color> tint, int detail) {
    const Mesh& mesh = model.GetMesh(detail);
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(pose)));
    const bool mirrored = IsMirrored(pose);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) {
            return Vec3(pose * Vec4(mesh.vertices[mesh.indices[i + k]].position, 1));
        };
        const Mesh::Vertex& last = mesh.vertices[mesh.indices[i + 2]];
        // The corner with the looks goes first, where the welder tries it first. The other two
        // swap places under a mirroring pose: 2, 0, 1 becomes 2, 1, 0.
        _triangles.push_back({{corner(2), corner(mirrored), corner(!mirrored)},
                              Mesh::Vertex::PackNormal(Normalized(turn * Vec3(last.normal)), last.normal.w),
                              last.Resolved(tint.value_or(model.Tints().front()), WHITE)});
    }
}

Mesh MeshBuilder::ToMesh() const {
    Welder welder;
    for (const Triangle& triangle : _triangles) {
        welder.Add(triangle.corners, triangle.normal, triangle.color);
    }
    Mesh mesh = std::move(welder.mesh);
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const Bounds point{vertex.position, vertex.position};
        mesh.bounds = &vertex == mesh.vertices.data() ? point : mesh.bounds.United(point);
    }
    return mesh;
}

SharedModel MeshBuilder::ToModel(std::string name) const {
    return std::make_shared<Model>(std::move(name), ToMesh());
}

} // namespace engine
