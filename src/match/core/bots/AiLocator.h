#pragma once

#include "engine/core/Ref.h"
#include "match/core/bots/TargetFinder.h"

namespace game {

/// What a HoleAIController perceives: the smaller holes around it, and the objects nearest and furthest.
class AiLocator {
public:
    using Holes = std::vector<engine::Ref<Hole>>;

    /// Holes are seen this many of the bot's diameters away.
    static constexpr float RADIUSMULTIPLIER = 5;
    static constexpr float LOCATEDELAY = 0.05f;
    static constexpr int FOUNDITEMAMOUNT = 100;

    /// Nearest first and furthest first. On a bare map they share members.
    struct FoundedItems {
        TargetFinder::Items nearest;
        TargetFinder::Items furthest;
    };

    explicit AiLocator(const Hole& hole) : _hole(hole) {}

    /// Once a frame.
    void Update();
    /// Squared.
    float LocateRadius() const;
    /// Alive and of a lower level, in the match's order.
    const Holes& FoundedHoles() const { return _foundHoles; }
    /// Goes through the whole map, so it is asked only when an item is to be chosen.
    FoundedItems FindItems();

private:
    void FindHoles();

    const Hole& _hole;
    TargetFinder _finder;
    Holes _foundHoles;
    float _locateLastTime = 0;
};

} // namespace game
