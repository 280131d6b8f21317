#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace game::endless {

/// The triangles that spawned objects appear on, in their own space, with the running sums of their areas
/// worked out once: every spawn draws from the same sums.
class SpawnSurface {
public:
    SpawnSurface() = default;
    SpawnSurface(std::vector<engine::Vec3> vertices, std::vector<int> triangles);

    /// A flat rectangle at height 0, in two triangles.
    static SpawnSurface Rectangle(engine::Vec2 min, engine::Vec2 max);

    /// The area of every triangle: half the length of the cross product of two edges.
    static std::vector<float> GetTriSizes(std::span<const int> triangles,
                                          std::span<const engine::Vec3> vertices);

    /// A point uniform over the surface, or none (with an error logged) when it has no area.
    std::optional<engine::Vec3> GetRandomPointOnMesh() const;

private:
    std::vector<engine::Vec3> _vertices;
    std::vector<int> _triangles;
    std::vector<float> _runningSums;
};

} // namespace game::endless
