#pragma once

#include "engine/render/model/MeshBuilder.h"

/// Closed solids around the y axis, as faces for a MeshBuilder.
namespace engine::shapes {

/// Stands on y = 0. `bevel` cuts every edge by that much.
std::vector<Face> Box(Vec3 size, float bevel = 0);
/// An outline of (x, z) points, raised from y = 0.
std::vector<Face> Prism(std::span<const Vec2> outline, float height);
/// A profile of (radius, y) points spun around the axis, with both ends closed. A side looks along z.
std::vector<Face> Lathe(std::span<const Vec2> profile, int sides);
/// A closed loop of (radius, y) points swept through `arc` degrees, centred on z: a ring, an arch, a pipe.
std::vector<Face> Sweep(std::span<const Vec2> loop, int steps, float arc = 360);
/// The corners of a regular polygon, clockwise, with a side at the top.
std::vector<Vec2> Circle(float radius, int sides);

} // namespace engine::shapes
