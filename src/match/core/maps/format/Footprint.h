#pragma once

#include "match/core/maps/format/MapPlan.h"

#include <map>

namespace game {

/// The room that a thing or a spot takes up.
struct Footprint {
    explicit Footprint(const Thing& thing);
    explicit Footprint(const Spot& spot);

    /// Whether the two, seen from above, come closer than `gap`. A negative one forgives that much.
    bool Crowds(const Footprint& other, float gap) const;
    /// The same, but only between the heights that both reach: a flower may stand below a tree's crown.
    bool Intersects(const Footprint& other, float gap) const;
    /// Whether it has a flat top below that point.
    bool CanCarry(engine::Vec2 point) const;

    std::vector<engine::Vec3> points;
    engine::Vec2 center;
    float radius = 0;
    float yaw = 0;
    float bottom = 0;
    float top = 0;
    MapVariant variant = MapVariant::Always;
};

/// Footprints, sorted into squares so that neighbours are quick to find.
class FootprintGrid {
public:
    void Add(Footprint footprint);
    const Footprint& operator[](int index) const { return _all[index]; }
    /// The numbers, from 0 in the order added, of all that may be within `gap` of it in some layout.
    std::vector<int> Near(const Footprint& footprint, float gap) const;

private:
    std::vector<Footprint> _all;
    std::map<std::pair<int, int>, std::vector<int>> _cells;
};

} // namespace game
