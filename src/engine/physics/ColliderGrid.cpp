/*
 * Files colliders under flat, repeating squares by their x and z bounds. Moved colliders wait in a
 * stale list until Refresh measures and refiles them, so Find sees the places known at the last
 * refresh.
 */
#include "engine/physics/ColliderGrid.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float CELL_SIZE = 8;
constexpr int MOST_CELLS = 100;

int CellAt(float coordinate) {
    // Keeps the conversion to int in range for huge coordinates.
    constexpr float FAR = 1e6f;
    return FloorToInt(std::clamp(coordinate / CELL_SIZE, -FAR, FAR));
}

} // namespace

Collider::Cells ColliderGrid::CellsOf(const Bounds& bounds) {
    const IVec2 first{CellAt(bounds.min.x), CellAt(bounds.min.z)};
    const IVec2 last{CellAt(bounds.max.x), CellAt(bounds.max.z)};
    // At most one full lap per axis, or a wrapped square would be visited twice.
    return {first, glm::min(last, first + SIDE - 1)};
}

bool ColliderGrid::IsLarge(const Collider::Cells& cells) {
    // Empty cells span 0 and are never large; 11 by 10 squares make 110 and are.
    const IVec2 span = cells.last - cells.first + 1;
    return span.x * span.y > MOST_CELLS;
}

template <class Visit>
void ColliderGrid::ForEachCell(const Collider::Cells& cells, Visit visit) {
    for (int z = cells.first.y; z <= cells.last.y; ++z) {
        for (int x = cells.first.x; x <= cells.last.x; ++x) {
            // The mask wraps negatives too, since SIDE is a power of two: 70 becomes 6 and -1
            // becomes 63.
            visit(_cells[(z & (SIDE - 1)) * SIDE + (x & (SIDE - 1))]);
        }
    }
}

void ColliderGrid::MarkStale(Collider& collider) {
    if (!std::exchange(collider._stale, true)) {
        _stale.emplace_back(collider);
    }
}

void ColliderGrid::Remove(Collider& collider) {
    Move(collider, {});
}

void ColliderGrid::Refresh() {
    for (const Ref<Collider>& collider : _stale) {
        if (collider && std::exchange(collider->_stale, false) && collider->IsRunning()) {
            collider->Measure();
            const Volume& volume = collider->_volume;
            // A flat volume gets empty cells, which takes it out of the grid.
            Move(*collider, volume.IsFlat() ? Collider::Cells{} : CellsOf(volume.bounds));
        }
    }
    _stale.clear();
}

void ColliderGrid::Move(Collider& collider, const Collider::Cells& cells) {
    const Collider::Cells before = std::exchange(collider._cells, cells);
    if (before == cells) {
        return;
    }
    const auto leave = [&](Cell& cell) { std::erase(cell, &collider); };
    const auto join = [&](Cell& cell) { cell.push_back(&collider); };
    IsLarge(before) ? leave(_large) : ForEachCell(before, leave);
    IsLarge(cells) ? join(_large) : ForEachCell(cells, join);
}

std::vector<Collider*> ColliderGrid::Find(const Bounds& bounds, LayerMask layers) {
    std::vector<Collider*> found;
    const auto search = [&, mark = ++_searches](const Cell& cell) {
        for (Collider* collider : cell) {
            // Distant places share squares, so bounds are compared. The mark then drops a collider
            // already met in another square.
            if (Intersect(bounds, collider->_volume.bounds) &&
                std::exchange(collider->_lastSearch, mark) != mark &&
                collider->Object().GetLayer().IsIn(layers)) {
                found.push_back(collider);
            }
        }
    };
    search(_large);
    ForEachCell(CellsOf(bounds), search);
    return found;
}

} // namespace engine
