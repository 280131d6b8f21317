#pragma once

#include "engine/core/Port.h"
#include "engine/render/paint/Sprite.h"

namespace game {

class RanksPort : public engine::Port<RanksPort> {
public:
    /// By its place in the table of ranks, from 0.
    virtual engine::Sprite RankIcon(int /*index*/) const { return {}; }
    virtual engine::Sprite StarRoadRankIcon(int /*rank*/) const { return {}; }
    /// The player's rank by XP, and how many of those there are.
    virtual int CachedRank() const { return 0; }
    virtual int RankCount() const { return 0; }
    virtual int TotalCrowns() const { return 0; }
    virtual int CurrentCrownRankIndex() const { return 0; }
    /// Pays crowns while the star road is live, else XP; shown flying after `delay` seconds.
    virtual void AddXpReward(int /*reward*/, const std::string& /*source*/, float /*delay*/) {}
};

} // namespace game
