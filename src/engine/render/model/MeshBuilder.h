#pragma once

#include "engine/render/model/Model.h"

#include <span>

namespace engine {

/// A flat polygon, convex or not, whose corners run clockwise as seen from outside.
using Face = std::vector<Vec3>;

/// Perpendicular to the face, pointing out, and as long as the face's area.
Vec3 AreaVector(std::span<const Vec3> face);
/// The faces moved by `pose`, still looking outward if it mirrors them.
std::vector<Face> Posed(std::vector<Face> faces, const Mat4& pose);
Bounds BoundsOf(std::span<const Face> faces);
/// The triangles that `AddFace` makes of a face, given the direction of its `AreaVector`. Where the face
/// crosses itself, some of it may be left out.
std::vector<std::array<Vec3, 3>> Triangulate(Face rest, Vec3 normal);

/// Collects faces into a mesh: ground, roads, anything computed. Shapes.h has ready solids.
class MeshBuilder {
public:
    void AddFace(std::span<const Vec3> corners, Paint paint);
    void AddFaces(std::span<const Face> faces, Paint paint, const Mat4& pose = Mat4(1));
    /// A face that looks up, from (x, z) corners in either order.
    void AddFloor(std::span<const Vec2> corners, float height, Paint paint);
    void AddRectangle(Vec2 min, Vec2 max, float height, Paint paint);
    /// A copy of a model at rest, as for merging scenery. Without a tint it keeps the model's own.
    void AddModel(const Model& model, const Mat4& pose, std::optional<Color> tint = {}, int detail = 0);

    bool IsEmpty() const { return _triangles.empty(); }
    Mesh ToMesh() const;
    SharedModel ToModel(std::string name = "") const;

private:
    struct Triangle {
        std::array<Vec3, 3> corners;
        glm::i8vec4 normal;
        glm::u8vec4 color;
    };

    std::vector<Triangle> _triangles;
};

} // namespace engine
