#pragma once

#include "engine/core/Rect.h"

#include <span>
#include <vector>

/// Cutting convex polygons on the ground, so that pieces which once lay on top of one another lie side by
/// side.
namespace game::clipping {

/// Convex, its corners turning anticlockwise in (x, z), that is, with a positive `AreaOf`.
using Polygon = std::vector<engine::Vec2>;

/// By the shoelace formula: positive when the corners turn anticlockwise in (x, z).
float AreaOf(std::span<const engine::Vec2> corners);
engine::Rect BoxOf(std::span<const engine::Vec2> corners);
/// Whether the corners, in either order, go once round a convex shape. Repeated corners are allowed.
bool IsConvex(std::span<const engine::Vec2> corners);
/// The corners turning anticlockwise, without repeats.
Polygon Tidied(std::span<const engine::Vec2> corners);

/// The part where `dot(normal, p) >= offset`.
Polygon Clipped(const Polygon& polygon, engine::Vec2 normal, float offset);
/// Whether some side of either leaves the other wholly beyond it; false may still mean that they only touch.
bool AreApart(const Polygon& a, const Polygon& b);
/// Pushed out by `distance` all round, and by at most four times that at a sharp corner.
Polygon Grown(const Polygon& polygon, float distance);
/// The same pieces, fewer: two that share a whole side become one wherever that one is convex.
std::vector<Polygon> Merged(std::vector<Polygon> pieces);
/// Adds to `out` convex pieces that together make `polygon` less `hole`, the hole first shrunk by `margin`
/// all round, so that what is left runs a little way under the hole's edge. Pieces without area are left out.
/// Where the cut would hide less than `leastHiddenPerPiece` for each piece that it leaves, it adds nothing
/// and answers false, giving up as soon as that is sure.
bool Subtract(const Polygon& polygon, const Polygon& hole, float margin, std::vector<Polygon>& out,
              float leastHiddenPerPiece = 0);

} // namespace game::clipping
