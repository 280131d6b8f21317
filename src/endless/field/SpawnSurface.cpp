/*
 * Draws random points spread evenly over a triangle mesh: areas are summed once at construction,
 * then each draw picks a triangle by its share of the total and a point inside it.
 */
#include "endless/field/SpawnSurface.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game::endless {

using namespace engine;

SpawnSurface::SpawnSurface(std::vector<Vec3> vertices, std::vector<int> triangles)
    : _vertices(std::move(vertices)), _triangles(std::move(triangles)) {
    float sum = 0;
    // Reads the members, as the parameters have been moved from by now.
    for (const float area : GetTriSizes(_triangles, _vertices)) {
        _runningSums.push_back(sum += area);
    }
}

SpawnSurface SpawnSurface::Rectangle(Vec2 min, Vec2 max) {
    return {{{min.x, 0, min.y}, {max.x, 0, min.y}, {max.x, 0, max.y}, {min.x, 0, max.y}}, {0, 1, 2, 0, 2, 3}};
}

std::vector<float> SpawnSurface::GetTriSizes(std::span<const int> triangles, std::span<const Vec3> vertices) {
    std::vector<float> sizes;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = vertices[triangles[i]];
        const Vec3 b = vertices[triangles[i + 1]];
        const Vec3 c = vertices[triangles[i + 2]];
        // A degenerate triangle still gets its 0, so that entry i stays matched to the indices
        // from 3 * i.
        sizes.push_back(0.5f * glm::length(glm::cross(b - a, c - a)));
    }
    return sizes;
}

std::optional<Vec3> SpawnSurface::GetRandomPointOnMesh() const {
    const float total = _runningSums.empty() ? 0 : _runningSums.back();
    const float u = Random::Value() * total;
    // With sums 0, 2 and 8, a draw of 5 takes the third triangle; a draw of 0 takes the second, as
    // `sum > 0` passes over leading triangles without area.
    const auto found = std::ranges::find_if(_runningSums, [&](float sum) { return sum >= u && sum > 0; });
    if (found == _runningSums.end()) {
        Log::Error("triIndex should never be -1");
        return std::nullopt;
    }
    const std::size_t corner = 3 * static_cast<std::size_t>(found - _runningSums.begin());
    float a = Random::Value();
    float b = Random::Value();
    // Folds the far half of the parallelogram back into the triangle: 0.7 and 0.6 become 0.3 and
    // 0.4.
    if (a + b >= 1) {
        a = 1 - a;
        b = 1 - b;
    }
    const Vec3 first = _vertices[_triangles[corner]];
    return first + (_vertices[_triangles[corner + 1]] - first) * a +
           (_vertices[_triangles[corner + 2]] - first) * b;
}

} // namespace game::endless
