#pragma once

#include "match/core/maps/format/MapPlan.h"

#include <cstdint>
#include <map>
#include <span>

/// Ways of making and reading a map's ground.
namespace game::paving {

using Ground = std::vector<Patch>;

struct Road {
    Contour middle;
    float width = 0;
    /// Of each pavement.
    float walk = 0;
    bool marked = true;
    engine::Color surface;
    engine::Color pavement;
    engine::Color kerb;
    engine::Color marks;
};

/// Adds a band along `line` that is otherwise like `look`.
void AddBand(Ground& ground, const Contour& line, float width, const Patch& look);
void AddRoad(Ground& ground, const Road& road);
/// Lane marks, which stop at each junction for a crossing.
void MarkRoads(Ground& ground, std::span<const Road> roads);
/// The faces of a thing's model that look up, pressed flat.
void AddDecal(Ground& ground, const Thing& thing, Patch::Layer layer);
void AddRipples(Ground& ground);

/// What shows as a rim around these patches when it is laid below them all.
Ground EdgeOf(std::span<const Patch> patches, float width, engine::Color color);
/// Pieces that show what the patches show, drawn uppermost first with each pixel taking the first that covers
/// it, but that cover each place about once: each patch less those above it, except where cutting round one
/// would cost more triangles than it saves overdraw. A piece runs a little way under the edge of the patch
/// that it was cut by, so that no crack opens between them.
Ground Uncovered(std::span<const Patch> ground);
/// The pieces of a broken line between two distances along it, centred there.
std::vector<Contour> Dashes(const engine::Spline& line, engine::Vec2 stretch, float on, float off);
/// Every other cell of a board around the origin.
std::vector<Contour> Checkers(engine::Vec2 size, engine::Vec2 cell);
/// The uppermost patch at a point, drawings aside; none where there is no ground.
const Patch* PatchAt(std::span<const Patch> ground, engine::Vec2 point);

/// Answers as `PatchAt` does, but looks only at the patches whose boxes come near the point, uppermost
/// first. It holds the patches' places and layers: what follows them may grow, and their uses may change.
class GroundIndex {
public:
    /// Takes in the patches beyond those already held; starts afresh when `ground` is shorter.
    void Extend(std::span<const Patch> ground);
    void Clear() { *this = {}; }
    std::size_t Size() const { return _count; }
    /// Of the first `Size()` patches of `ground`.
    const Patch* At(std::span<const Patch> ground, engine::Vec2 point) const;

private:
    struct Entry {
        std::uint32_t index;
        Patch::Layer layer;
    };
    /// Each uppermost first: by layer, then the later first.
    using Entries = std::vector<Entry>;

    static void Insert(Entries& entries, Entry entry);

    std::map<std::pair<int, int>, Entries> _cells;
    /// Those too wide for the squares, which are looked at everywhere.
    Entries _wide;
    std::size_t _count = 0;
};

} // namespace game::paving
