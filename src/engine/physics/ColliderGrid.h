#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Finds the enabled colliders by place. The grid lies flat and repeats, so the world may be any size; only a
/// collider that moves costs anything. Private to physics.
class ColliderGrid {
public:
    void MarkStale(Collider& collider);
    void Remove(Collider& collider);
    /// Catches up with every collider that has moved.
    void Refresh();

    /// Those on `layers` whose known bounds touch `bounds`, each once.
    std::vector<Collider*> Find(const Bounds& bounds, LayerMask layers);

private:
    using Cell = std::vector<Collider*>;

    static constexpr int SIDE = 64;

    static Collider::Cells CellsOf(const Bounds& bounds);
    static bool IsLarge(const Collider::Cells& cells);

    template <class Visit>
    void ForEachCell(const Collider::Cells& cells, Visit visit);
    void Move(Collider& collider, const Collider::Cells& cells);

    std::vector<Cell> _cells = std::vector<Cell>(SIDE * SIDE);
    /// Floors and the like, which every search looks at.
    Cell _large;
    std::vector<Ref<Collider>> _stale;
    std::uint32_t _searches = 0;
};

} // namespace engine
