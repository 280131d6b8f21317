#include "match/core/maps/WalkableGround.h"

#include "engine/core/Collections.h"
#include "match/core/maps/format/MapPlan.h"
#include "match/core/maps/format/Paving.h"

#include <deque>

namespace game {

using namespace engine;

namespace {

/// Room around the wall, so that the open ground can be followed in from the edge of the grid.
constexpr float BORDER = 2;
constexpr float FAR = 1e9f;
/// The steps that push a disc back onto the ground; each one brings it most of the way.
constexpr int PUSHES = 4;
/// Squared: where the room hardly changes either way, there is no telling which way is back.
constexpr float FLAT = 1e-6f;

/// Squared distances, in cells, from each entry to the nearest one that is 0 in `squared` (Felzenszwalb and
/// Huttenlocher's lower envelope of parabolas), over `count` entries `stride` apart.
void DistanceAlong(float* squared, int count, int stride) {
    constexpr float ENDLESS = std::numeric_limits<float>::infinity();
    std::vector<float> values(count);
    std::vector<int> apexes(count);
    std::vector<float> bounds(count + 1);
    for (int i = 0; i < count; ++i) {
        values[i] = squared[i * stride];
    }
    // Where the parabola of q comes below the one of p.
    const auto crossing = [&](int q, int p) {
        return ((values[q] + static_cast<float>(q * q)) - (values[p] + static_cast<float>(p * p))) /
               static_cast<float>(2 * (q - p));
    };
    int last = 0;
    bounds[0] = -ENDLESS;
    bounds[1] = ENDLESS;
    for (int q = 1; q < count; ++q) {
        float from = crossing(q, apexes[last]);
        while (from <= bounds[last]) {
            from = crossing(q, apexes[--last]);
        }
        apexes[++last] = q;
        bounds[last] = from;
        bounds[last + 1] = ENDLESS;
    }
    for (int q = 0, k = 0; q < count; ++q) {
        while (bounds[k + 1] < static_cast<float>(q)) {
            ++k;
        }
        const int p = apexes[k];
        squared[q * stride] = static_cast<float>((q - p) * (q - p)) + values[p];
    }
}

/// In cells, from each cell to the nearest one where `from` holds.
std::vector<float> DistancesTo(const std::vector<char>& cells, IVec2 size, bool from) {
    std::vector<float> squared(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        squared[i] = (cells[i] != 0) == from ? 0 : FAR;
    }
    for (int x = 0; x < size.x; ++x) {
        DistanceAlong(&squared[x], size.y, size.x);
    }
    for (int z = 0; z < size.y; ++z) {
        DistanceAlong(&squared[z * size.x], size.x, 1);
    }
    for (float& value : squared) {
        value = std::sqrt(value);
    }
    return squared;
}

} // namespace

WalkableGround::WalkableGround(const MapPlan& plan, MapVariant variant, std::span<const Color> open) {
    const Contour* wall = plan.WallOf(variant);
    if (!wall) {
        return;
    }
    _box = wall->Box().Grown(BORDER);
    _cells = glm::max(IVec2(glm::ceil(_box.Size() / CELL)), IVec2(1));
    _beyond.assign(static_cast<std::size_t>(_cells.x) * _cells.y, 0);
    MarkBeyondWall(*wall);
    if (!open.empty()) {
        MarkOpenGround(plan, open);
    }
    Measure();
}

Vec2 WalkableGround::CenterOf(IVec2 cell) const {
    return _box.min + (Vec2(cell) + 0.5f) * CELL;
}

/// Row by row, between the places where the row's middle crosses the wall, as `Contour::Contains` decides.
void WalkableGround::MarkBeyondWall(const Contour& wall) {
    std::vector<float> crossings;
    for (int z = 0; z < _cells.y; ++z) {
        const float row = CenterOf({0, z}).y;
        crossings.clear();
        for (Vec2 from = wall.points.back(); const Vec2& to : wall.points) {
            if ((from.y > row) != (to.y > row)) {
                crossings.push_back(from.x + (to.x - from.x) * (row - from.y) / (to.y - from.y));
            }
            from = to;
        }
        std::ranges::sort(crossings);
        for (int x = 0; x < _cells.x; ++x) {
            const float column = CenterOf({x, 0}).x;
            const auto before = std::ranges::upper_bound(crossings, column) - crossings.begin();
            _beyond[z * _cells.x + x] = before % 2 == 0;
        }
    }
}

/// Whether each cell shows one of the open colours, drawings aside.
std::vector<char> WalkableGround::OpenCells(const MapPlan& plan, std::span<const Color> open) const {
    paving::GroundIndex index;
    index.Extend(plan.ground);
    std::vector<char> isOpen(_beyond.size());
    for (int z = 0; z < _cells.y; ++z) {
        for (int x = 0; x < _cells.x; ++x) {
            const Patch* top = index.At(plan.ground, CenterOf({x, z}));
            isOpen[z * _cells.x + x] = top && Contains(open, top->color);
        }
    }
    return isOpen;
}

/// Follows the open colours in from the edge of the grid, one neighbour to the next.
void WalkableGround::MarkOpenGround(const MapPlan& plan, std::span<const Color> open) {
    std::vector<char> isOpen = OpenCells(plan, open);
    std::deque<IVec2> reached;
    const auto reach = [&](IVec2 cell) {
        const std::size_t i = static_cast<std::size_t>(cell.y) * _cells.x + cell.x;
        if (cell.x >= 0 && cell.y >= 0 && cell.x < _cells.x && cell.y < _cells.y && isOpen[i]) {
            isOpen[i] = 0;
            _beyond[i] = 1;
            reached.push_back(cell);
        }
    };
    for (int x = 0; x < _cells.x; ++x) {
        reach({x, 0});
        reach({x, _cells.y - 1});
    }
    for (int z = 0; z < _cells.y; ++z) {
        reach({0, z});
        reach({_cells.x - 1, z});
    }
    for (; !reached.empty(); reached.pop_front()) {
        for (const IVec2& step : {IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1), IVec2(0, -1)}) {
            reach(reached.front() + step);
        }
    }
}

/// A cell's distance is to the nearest middle of the other kind, less half a cell to reach that cell's side.
void WalkableGround::Measure() {
    const std::vector<float> toBeyond = DistancesTo(_beyond, _cells, true);
    const std::vector<float> toGround = DistancesTo(_beyond, _cells, false);
    _clearance.resize(_beyond.size());
    for (std::size_t i = 0; i < _beyond.size(); ++i) {
        _clearance[i] = (_beyond[i] ? 0.5f - toGround[i] : toBeyond[i] - 0.5f) * CELL;
    }
}

float WalkableGround::At(IVec2 cell) const {
    const IVec2 inside = glm::clamp(cell, IVec2(0), _cells - 1);
    const float beyondGrid = glm::length(Vec2(cell - inside)) * CELL;
    return _clearance[inside.y * _cells.x + inside.x] - beyondGrid;
}

float WalkableGround::Clearance(Vec2 point) const {
    if (IsEmpty()) {
        return -FAR;
    }
    const Vec2 place = (point - _box.min) / CELL - 0.5f;
    const IVec2 corner(glm::floor(place));
    const Vec2 t = place - Vec2(corner);
    const float low = glm::mix(At(corner), At(corner + IVec2(1, 0)), t.x);
    const float high = glm::mix(At(corner + IVec2(0, 1)), At(corner + IVec2(1, 1)), t.x);
    return glm::mix(low, high, t.y);
}

/// Towards more room, about one unit of clearance a unit.
Vec2 WalkableGround::Slope(Vec2 point) const {
    const Vec2 across{Clearance(point + Vec2(CELL, 0)) - Clearance(point - Vec2(CELL, 0)),
                      Clearance(point + Vec2(0, CELL)) - Clearance(point - Vec2(0, CELL))};
    return across / (2 * CELL);
}

Vec2 WalkableGround::Keep(Vec2 center, float radius) const {
    if (IsEmpty()) {
        return center;
    }
    Vec2 kept = center;
    for (int push = 0; push < PUSHES; ++push) {
        const float lack = radius + MARGIN - Clearance(kept);
        if (lack <= 0) {
            break;
        }
        const Vec2 slope = Slope(kept);
        if (glm::dot(slope, slope) < FLAT) {
            break;
        }
        kept += glm::normalize(slope) * lack;
    }
    return kept;
}

} // namespace game
