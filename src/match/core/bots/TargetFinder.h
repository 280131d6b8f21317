#pragma once

#include "engine/core/Time.h"

#include <vector>

namespace game {

class FallingObjectBehaviour;
class Hole;

struct ItemDistance {
    /// Good until the end of the frame.
    FallingObjectBehaviour* Item = nullptr;
    /// Squared.
    float Distance = 0;
};

/// Finds objects for one bot. A search is a single pass over the match's objects, whatever the map's area,
/// and a bot searches only when it needs a new target; that is cheaper than keeping an index of things that
/// move.
class TargetFinder {
public:
    using Items = std::vector<ItemDistance>;

    /// All that the hole may aim for, in the match's order. Once there is nothing, the answer stands for a
    /// moment, so that starved bots do not go through the whole map in every frame.
    Items Survey(const Hole& hole);

    /// Any of those about as near as the nearest one other than `passedOver`; none if there is no such one.
    static FallingObjectBehaviour* AmongClosest(Items items,
                                                const FallingObjectBehaviour* passedOver = nullptr);
    /// Any of those about as far as the furthest.
    static FallingObjectBehaviour* AmongFurthest(Items items);

private:
    engine::Deadline _rest;
};

} // namespace game
