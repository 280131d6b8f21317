#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"

#include <span>
#include <vector>

namespace game {

struct Contour;
struct MapPlan;
enum class MapVariant;

/// Where a hole may lie on a map: for each place, how far it is from the nearest ground that takes no hole.
/// That is all beyond the wall, and the open sea, sky or space where it reaches in past the wall; the same
/// colours where land encloses them (a pond, a lagoon) are crossed as any other ground. In the map's own
/// coordinates, x and z, and in units.
class WalkableGround {
public:
    /// Each cell is judged by its middle.
    static constexpr float CELL = 0.5f;
    /// What a hole keeps between its opening and the edge, since the cells only approach the true line.
    static constexpr float MARGIN = CELL;

    /// Nowhere to stand: every place is beyond the edge.
    WalkableGround() = default;
    /// `open` are the colours of the ground beyond the edge; a map that has none is bounded by its wall
    /// alone.
    WalkableGround(const MapPlan& plan, MapVariant variant, std::span<const engine::Color> open);

    bool IsEmpty() const { return _clearance.empty(); }
    /// Negative beyond the edge.
    float Clearance(engine::Vec2 point) const;
    /// The place nearest to `center` where a disc of `radius` lies wholly on the ground, margin and all;
    /// `center` itself where it already does. Where there is no such place near, as close to one as it gets.
    engine::Vec2 Keep(engine::Vec2 center, float radius) const;

private:
    void MarkBeyondWall(const Contour& wall);
    std::vector<char> OpenCells(const MapPlan& plan, std::span<const engine::Color> open) const;
    void MarkOpenGround(const MapPlan& plan, std::span<const engine::Color> open);
    void Measure();
    engine::Vec2 CenterOf(engine::IVec2 cell) const;
    float At(engine::IVec2 cell) const;
    engine::Vec2 Slope(engine::Vec2 point) const;

    engine::Rect _box;
    engine::IVec2 _cells{0};
    /// Row by row, from `_box.min`.
    std::vector<char> _beyond;
    std::vector<float> _clearance;
};

} // namespace game
