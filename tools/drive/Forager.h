#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <vector>

namespace game {
class FallingObjectBehaviour;
class Hole;
} // namespace game

namespace game::drive {

/// Something to go after: an object, a hole, or neither.
struct Quarry {
    engine::Ref<FallingObjectBehaviour> food;
    engine::Ref<Hole> prey;

    explicit operator bool() const { return food || prey; }
    bool operator==(const Quarry&) const = default;
    /// On the ground; for an object, under the middle of its bulk.
    engine::Vec2 Place() const;
    /// Whether `hole` can swallow it, and it is not on its way down already.
    bool IsOpenTo(const Hole& hole) const;
};

/// Units a second at full deflection.
float TopSpeedOf(const Hole& hole);
/// How near `hole` dares to come to `other`; 0 when that is no threat.
float SafeDistance(const Hole& hole, const Hole& other);

/// Judges what is most worth going after, in points for the time it takes, and remembers what has been given
/// up.
class Forager {
public:
    /// `current` is kept unless something is clearly better.
    Quarry Choose(const Hole& hole, const Quarry& current);
    /// It becomes a last resort for a while, and for longer each time.
    void GiveUp(const Quarry& quarry);

private:
    struct Option {
        Quarry quarry;
        engine::Vec2 place{0};
        float points = 0;
        float merit = 0;
    };
    struct Grudge {
        Quarry quarry;
        int count = 0;
        engine::Deadline end;
    };

    static std::vector<Option> FoodFor(const Hole& hole);
    static std::vector<Option> PreyFor(const Hole& hole);
    static void CreditNeighbours(std::vector<Option>& food, float side);
    /// The share of its merit that an option keeps, given danger, walls and earlier failures.
    float Prospects(const Hole& hole, const Option& option) const;

    std::vector<Grudge> _grudges;
};

} // namespace game::drive
