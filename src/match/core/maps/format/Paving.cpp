#include "match/core/maps/format/Paving.h"

#include "engine/core/Vectors.h"
#include "engine/render/model/Models.h"

#include <algorithm>
#include <map>
#include <ranges>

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
