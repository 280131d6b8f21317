/*
 * Builds a model's meshes on demand into a table of pieces and levels, or serves one finished mesh
 * for them all.
 */
#include "engine/render/model/Model.h"

#include <tuple>

namespace engine {

// The members start in the order declared, which GetMesh relies on here: without given bounds it
// builds the whole mesh at once to measure it.
Model::Model(Definition definition)
    : _definition(std::move(definition)), _meshes((Parts().size() - SHADOW) * DETAIL_LEVELS),
      _bounds(_definition.bounds ? *_definition.bounds : GetMesh().bounds) {}

Model::Model(std::string name, Mesh mesh) : _definition{.name = std::move(name)}, _bounds(mesh.bounds) {
    _meshes.push_back(std::make_unique<Mesh>(std::move(mesh)));
}

std::vector<Vec3> Model::Points(int detail) const {
    std::vector<Vec3> points;
    for (const Mesh::Vertex& vertex : GetMesh(detail).vertices) {
        points.push_back(vertex.position);
    }
    std::ranges::sort(points, {}, [](Vec3 p) { return std::tuple(p.x, p.y, p.z); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

const Mesh& Model::GetMesh(int detail, int piece) const {
    if (!_definition.build) {
        return *_meshes.front();
    }
    detail = std::clamp(detail, 0, DETAIL_LEVELS - 1);
    // Rows start at SHADOW, so WHOLE at level 1 is slot (-2 + 3) * 5 + 1 = 6.
    auto& mesh = _meshes.at((piece - SHADOW) * DETAIL_LEVELS + detail);
    if (!mesh) {
        mesh = std::make_unique<Mesh>(_definition.build(piece, detail));
    }
    return *mesh;
}

// A pixel size of 0.1 gives level 2, as it reaches 0.09 but not 0.17.
int Model::DetailFor(float pixelSize) {
    int detail = 0;
    while (detail + 1 < DETAIL_LEVELS && pixelSize >= PIXEL_SIZES[detail + 1]) {
        ++detail;
    }
    return detail;
}

} // namespace engine
