#include "match/core/maps/format/Paving.h"

#include "engine/core/Vectors.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/Models.h"
#include "match/core/maps/format/Clipping.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <ranges>
#include <unordered_map>

namespace game::paving {

using namespace engine;

namespace {

constexpr float KERB_WIDTH = 0.3f;
constexpr float MARK_WIDTH = 0.22f;
constexpr float DASH_LENGTH = 2;
constexpr float CROSSING_LENGTH = 2.2f;
constexpr float CROSSING_PITCH = 1.1f;
/// How finely a road is searched for junctions.
constexpr float PROBE_STEP = 0.25f;
/// Further from the middle of the map than this, nobody could make out a lane mark or a ripple.
constexpr float DETAIL_REACH = 260;
constexpr float AREA_PER_RIPPLE = 45;
constexpr int MOST_RIPPLES = 1500;
/// The side of a square of the ground's index, and the most squares a patch may span each way in it.
constexpr float INDEX_CELL = 16;
constexpr int MOST_INDEX_CELLS = 16;

/// How far a piece of ground runs under the patch above it: far less than a pixel, far more than rounding.
constexpr float COVER_MARGIN = 0.01f;
/// How far the pieces of a patch that was cut reach over one another: a fiftieth of a pixel at most.
constexpr float OVERLAP = 0.0005f;
/// A patch smaller than this, in square units, is not cut round: the pieces would cost more to draw than the
/// little that they save.
constexpr float LEAST_COVER = 20;
/// A cut must hide this much, in square units, for each piece that it leaves, for each costs the rasteriser
/// a few triangles more: a ring round a crater otherwise costs more than the overdraw that it saves.
constexpr float LEAST_HIDDEN_PER_PIECE = 8;
/// The side of a square of the index of covers, and the most squares a cover may span each way in it.
constexpr float COVER_CELL = 8;
constexpr int MOST_COVER_CELLS = 32;

/// Far enough that no map reaches it, near enough that a square's number fits an int.
constexpr float INDEX_REACH = 1e7f;

int IndexCellOf(float coordinate) {
    return FloorToInt(std::clamp(coordinate, -INDEX_REACH, INDEX_REACH) / INDEX_CELL);
}

std::pair<int, int> IndexCellOf(Vec2 point) {
    return {IndexCellOf(point.x), IndexCellOf(point.y)};
}

bool IsGroundAt(const Patch& patch, Vec2 point) {
    return patch.use != Patch::Use::Drawing && patch.box.Contains(point) && patch.outline.Contains(point);
}

Patch Drawing(Contour outline, Color color, Patch::Layer layer) {
    return {std::move(outline), color, layer, Patch::Use::Drawing};
}

Contour Stretch(const Spline& line, float from, float to) {
    return {{ToVector2(line.PositionAt(from)), ToVector2(line.PositionAt(to))}, false};
}

bool IsJunction(const Road& road, std::span<const Road> roads, Vec2 point) {
    return std::ranges::any_of(roads, [&](const Road& other) {
        return &other != &road && other.middle.DistanceTo(point) < other.width / 2 + KERB_WIDTH;
    });
}

void AddCrossing(Ground& ground, const Road& road, const Contour& stretch) {
    const int bars = FloorToInt(road.width / CROSSING_PITCH);
    for (int i = 0; i < bars; ++i) {
        AddBand(ground, stretch.Grown((i - (bars - 1) / 2.0f) * CROSSING_PITCH), CROSSING_PITCH * 0.55f,
                Drawing(stretch, road.marks, Patch::Layer::Marks));
    }
}

void MarkStretch(Ground& ground, const Road& road, const Spline& line, Vec2 stretch) {
    const float inset = CROSSING_LENGTH + 1;
    if (stretch.y - stretch.x > 3 * inset) {
        if (stretch.x > 0) {
            AddCrossing(ground, road, Stretch(line, stretch.x, stretch.x + CROSSING_LENGTH));
        }
        if (stretch.y < line.Length()) {
            AddCrossing(ground, road, Stretch(line, stretch.y - CROSSING_LENGTH, stretch.y));
        }
    }
    const Vec2 lanes = stretch + Vec2(stretch.x > 0 ? inset : 0, stretch.y < line.Length() ? -inset : 0);
    for (const Contour& dash : Dashes(line, lanes, DASH_LENGTH, DASH_LENGTH)) {
        if (glm::length(dash.points.front()) < DETAIL_REACH) {
            AddBand(ground, dash, MARK_WIDTH, Drawing(dash, road.marks, Patch::Layer::Marks));
        }
    }
}

void MarkRoad(Ground& ground, const Road& road, std::span<const Road> roads) {
    const Spline line = road.middle.ToSpline();
    float start = 0;
    for (int step = 0; step * PROBE_STEP <= line.Length(); ++step) {
        if (const float at = step * PROBE_STEP; IsJunction(road, roads, ToVector2(line.PositionAt(at)))) {
            MarkStretch(ground, road, line, {start, at - PROBE_STEP});
            start = at + PROBE_STEP;
        }
    }
    MarkStretch(ground, road, line, {start, line.Length()});
}

void Ripple(const Ground& ground, const GroundIndex& index, const Patch& water, Ground& ripples) {
    const Rect box = water.box.Intersection(Rect().Grown(DETAIL_REACH));
    const int count =
        box.IsEmpty() ? 0 : std::min(RoundToInt(box.Width() * box.Height() / AREA_PER_RIPPLE), MOST_RIPPLES);
    Generator random(ripples.size());
    for (int i = 0; i < count; ++i) {
        const Vec2 at = box.At(Vec2{random.Value(), random.Value()});
        const Vec2 reach = Vec2(1, 0.4f) * random.Range(0.7f, 1.3f) * (1 + glm::length(at) / 90);
        const Vec2 thickness(0, reach.x * 0.17f);
        if (index.At(ground, at - reach) == &water && index.At(ground, at + reach) == &water) {
            const Contour outline{{at - reach, at + thickness, at + reach, at - thickness}};
            ripples.push_back(Drawing(outline, Lerp(water.color, WHITE, 0.4f), water.layer));
        }
    }
}

/// The convex parts that `MeshBuilder::AddFloor` fills: the whole outline, or its triangles.
std::vector<clipping::Polygon> ConvexPartsOf(const Contour& outline) {
    if (clipping::IsConvex(outline.points)) {
        return {clipping::Tidied(outline.points)};
    }
    Face face;
    for (Vec2 point : outline.points) {
        face.push_back(OnGround(point));
    }
    const Vec3 area = AreaVector(face);
    std::vector<clipping::Polygon> parts;
    if (glm::length(area) > 0) {
        for (const auto& corners : Triangulate(face, glm::normalize(area))) {
            const Vec2 triangle[] = {ToVector2(corners[0]), ToVector2(corners[1]), ToVector2(corners[2])};
            if (clipping::Polygon part = clipping::Tidied(triangle); part.size() == 3) {
                parts.push_back(std::move(part));
            }
        }
    }
    return clipping::Merged(std::move(parts));
}

/// The convex parts of the patches laid so far, found through the squares of a grid that their boxes touch.
class Covers {
public:
    struct Cover {
        clipping::Polygon polygon;
        Rect box;
    };

    void Add(clipping::Polygon polygon) {
        const Rect box = clipping::BoxOf(polygon);
        const auto index = static_cast<std::uint32_t>(_covers.size());
        _covers.push_back({std::move(polygon), box});
        const auto [left, bottom] = CellOf(box.min);
        const auto [right, top] = CellOf(box.max);
        if (right - left >= MOST_COVER_CELLS || top - bottom >= MOST_COVER_CELLS) {
            _wide.push_back(index);
            return;
        }
        for (int x = left; x <= right; ++x) {
            for (int z = bottom; z <= top; ++z) {
                _cells[Key(x, z)].push_back(index);
            }
        }
    }

    /// Those whose boxes overlap `box`, each once, in the order they were added.
    std::vector<const Cover*> Near(const Rect& box) const {
        std::vector<std::uint32_t> found = _wide;
        const auto [left, bottom] = CellOf(box.min);
        const auto [right, top] = CellOf(box.max);
        if (right - left >= MOST_COVER_CELLS || top - bottom >= MOST_COVER_CELLS) {
            found.resize(_covers.size());
            std::iota(found.begin(), found.end(), 0u);
        } else {
            for (int x = left; x <= right; ++x) {
                for (int z = bottom; z <= top; ++z) {
                    if (const auto cell = _cells.find(Key(x, z)); cell != _cells.end()) {
                        found.insert(found.end(), cell->second.begin(), cell->second.end());
                    }
                }
            }
        }
        std::ranges::sort(found);
        std::vector<const Cover*> near;
        for (const std::uint32_t index : found) {
            if ((near.empty() || near.back() != &_covers[index]) && _covers[index].box.Overlaps(box)) {
                near.push_back(&_covers[index]);
            }
        }
        return near;
    }

private:
    static std::pair<int, int> CellOf(Vec2 point) {
        const auto cell = [](float coordinate) {
            return FloorToInt(std::clamp(coordinate, -INDEX_REACH, INDEX_REACH) / COVER_CELL);
        };
        return {cell(point.x), cell(point.y)};
    }
    static std::int64_t Key(int x, int z) {
        return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(z);
    }

    std::vector<Cover> _covers;
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> _cells;
    std::vector<std::uint32_t> _wide;
};

/// Adds `piece` less `cover` to `out`, or `piece` whole where the cut would hide too little for its pieces.
void CutRound(clipping::Polygon piece, const clipping::Polygon& cover, std::vector<clipping::Polygon>& out) {
    if (!clipping::Subtract(piece, cover, COVER_MARGIN, out, LEAST_HIDDEN_PER_PIECE)) {
        out.push_back(std::move(piece));
    }
}

/// What is left of `part` beyond all the covers.
std::vector<clipping::Polygon> Uncover(const clipping::Polygon& part, const Covers& covers) {
    // Each with its box, which is asked for once for every cover that comes near.
    std::vector<std::pair<clipping::Polygon, Rect>> left{{part, clipping::BoxOf(part)}};
    std::vector<clipping::Polygon> cut;
    for (const Covers::Cover* cover : covers.Near(left.front().second)) {
        std::vector<std::pair<clipping::Polygon, Rect>> next;
        for (auto& [piece, box] : left) {
            if (!box.Overlaps(cover->box)) {
                next.emplace_back(std::move(piece), box);
                continue;
            }
            cut.clear();
            CutRound(std::move(piece), cover->polygon, cut);
            for (clipping::Polygon& rest : cut) {
                const Rect restBox = clipping::BoxOf(rest);
                next.emplace_back(std::move(rest), restBox);
            }
        }
        left = std::move(next);
        if (left.empty()) {
            break;
        }
    }
    std::vector<clipping::Polygon> pieces;
    for (auto& [piece, box] : left) {
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace

void AddBand(Ground& ground, const Contour& line, float width, const Patch& look) {
    for (Contour& piece : line.Band(width)) {
        ground.push_back({std::move(piece), look.color, look.layer, look.use, look.ripples});
    }
}

void AddRoad(Ground& ground, const Road& road) {
    const auto lay = [&](float margin, Color color, Patch::Layer layer, Patch::Use use) {
        const float half = road.width / 2 + margin;
        AddBand(ground, road.middle.Lengthened(half), 2 * half, {road.middle, color, layer, use});
    };
    if (road.walk > 0) {
        lay(road.walk, road.pavement, Patch::Layer::Pavement, Patch::Use::Walkway);
    }
    lay(KERB_WIDTH, road.kerb, Patch::Layer::Kerb, Patch::Use::Drawing);
    lay(0, road.surface, Patch::Layer::Road, Patch::Use::Clear);
}

void MarkRoads(Ground& ground, std::span<const Road> roads) {
    for (const Road& road : roads) {
        if (road.marked) {
            MarkRoad(ground, road, roads);
        }
    }
}

void AddDecal(Ground& ground, const Thing& thing, Patch::Layer layer) {
    const Mesh& mesh = Models::Find(thing.kind->model)->GetMesh();
    std::multimap<float, Patch> byHeight;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
        if (const Mesh::Vertex& last = mesh.vertices[mesh.indices[i + 2]]; last.normal.y > 0) {
            const Vec3 color = Vec3(last.Resolved(thing.tint, WHITE)) / 255.0f;
            const Contour face{{ToVector2(corner(0)), ToVector2(corner(1)), ToVector2(corner(2))}};
            byHeight.emplace(corner(0).y + corner(1).y + corner(2).y,
                             Drawing(face.Posed(thing.Pose()), {color.x, color.y, color.z}, layer));
        }
    }
    std::ranges::move(byHeight | std::views::values, std::back_inserter(ground));
}

Ground EdgeOf(std::span<const Patch> patches, float width, Color color) {
    Ground rim;
    for (const Patch& patch : patches) {
        if (patch.use != Patch::Use::Drawing) {
            rim.push_back({patch.outline.Grown(width), color, patch.layer, patch.use});
        }
    }
    return rim;
}

Ground Uncovered(std::span<const Patch> ground) {
    Covers covers;
    Ground pieces;
    for (const Patch& patch : ground | std::views::reverse) {
        std::vector<clipping::Polygon> parts = ConvexPartsOf(patch.outline);
        for (const clipping::Polygon& part : parts) {
            std::vector<clipping::Polygon> left = Uncover(part, covers);
            const bool whole = left.size() == 1 && left.front() == part;
            for (clipping::Polygon& piece : left) {
                // Where their corners meet the sides of their neighbours, rounding may leave hairline gaps.
                pieces.push_back({{whole ? std::move(piece) : clipping::Grown(piece, OVERLAP)},
                                  patch.color,
                                  patch.layer,
                                  patch.use});
            }
        }
        const auto areas =
            parts | std::views::transform([](const auto& part) { return clipping::AreaOf(part); });
        if (std::accumulate(areas.begin(), areas.end(), 0.0f) >= LEAST_COVER) {
            for (clipping::Polygon& part : parts) {
                covers.Add(std::move(part));
            }
        }
    }
    return pieces;
}

void AddRipples(Ground& ground) {
    Ground ripples;
    GroundIndex index;
    index.Extend(ground);
    for (const Patch& patch : ground) {
        if (patch.ripples) {
            Ripple(ground, index, patch, ripples);
        }
    }
    ground.insert(ground.end(), ripples.begin(), ripples.end());
}

std::vector<Contour> Dashes(const Spline& line, Vec2 stretch, float on, float off) {
    const float length = stretch.y - stretch.x;
    const int count = FloorToInt((length + off) / (on + off));
    const float first = stretch.x + (length + off - count * (on + off)) / 2;
    std::vector<Contour> dashes;
    for (int i = 0; i < count; ++i) {
        dashes.push_back(Stretch(line, first + i * (on + off), first + i * (on + off) + on));
    }
    return dashes;
}

std::vector<Contour> Checkers(Vec2 size, Vec2 cell) {
    const IVec2 counts = glm::ceil(size / cell - 1e-3f);
    std::vector<Contour> cells;
    for (int z = 0; z < counts.y; ++z) {
        for (int x = 1 - z % 2; x < counts.x; x += 2) {
            const Vec2 corner = Vec2(x, z) * cell - size / 2.0f;
            const auto corners = Rect{corner, glm::min(corner + cell, size / 2.0f)}.Corners();
            cells.push_back({{corners.begin(), corners.end()}});
        }
    }
    return cells;
}

const Patch* PatchAt(std::span<const Patch> ground, Vec2 point) {
    const Patch* top = nullptr;
    for (const Patch& patch : ground | std::views::reverse) {
        if (patch.use != Patch::Use::Drawing && patch.box.Contains(point) &&
            (!top || patch.layer > top->layer) && patch.outline.Contains(point)) {
            top = &patch;
        }
    }
    return top;
}

void GroundIndex::Insert(Entries& entries, Entry entry) {
    // It is the latest, so it lies over all of its layer.
    entries.insert(
        std::ranges::partition_point(entries, [&](Entry other) { return other.layer > entry.layer; }), entry);
}

void GroundIndex::Extend(std::span<const Patch> ground) {
    if (ground.size() < _count) {
        Clear();
    }
    for (; _count < ground.size(); ++_count) {
        const Patch& patch = ground[_count];
        const Rect& box = patch.box;
        const Entry entry{static_cast<std::uint32_t>(_count), patch.layer};
        if (!(box.min.x <= box.max.x && box.min.y <= box.max.y)) {
            continue; // Holds no point.
        }
        const auto [left, bottom] = IndexCellOf(box.min);
        const auto [right, top] = IndexCellOf(box.max);
        if (right - left >= MOST_INDEX_CELLS || top - bottom >= MOST_INDEX_CELLS) {
            Insert(_wide, entry);
        } else {
            for (int x = left; x <= right; ++x) {
                for (int z = bottom; z <= top; ++z) {
                    Insert(_cells[{x, z}], entry);
                }
            }
        }
    }
}

const Patch* GroundIndex::At(std::span<const Patch> ground, Vec2 point) const {
    static const Entries NONE;
    const auto found = _cells.find(IndexCellOf(point));
    const Entries& near = found == _cells.end() ? NONE : found->second;
    const auto above = [](Entry a, Entry b) {
        return a.layer != b.layer ? a.layer > b.layer : a.index > b.index;
    };
    // The two lists merged, uppermost first: the first patch that holds the point is the one.
    auto wide = _wide.begin();
    auto cell = near.begin();
    while (wide != _wide.end() || cell != near.end()) {
        const bool takeWide = cell == near.end() || (wide != _wide.end() && above(*wide, *cell));
        const Entry entry = *(takeWide ? wide++ : cell++);
        if (IsGroundAt(ground[entry.index], point)) {
            return &ground[entry.index];
        }
    }
    return nullptr;
}

} // namespace game::paving
