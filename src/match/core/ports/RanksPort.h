#pragma once

#include "engine/core/Port.h"
#include "engine/render/paint/Sprite.h"

namespace game {

class RanksPort : public engine::Port<RanksPort> {
public:
    /// By its place in the table of ranks, from 0.
    virtual engine::Sprite RankIcon(int /*index*/) const { return {}; }
    virtual engine::Sprite StarRoadRankIcon(int /*rank*/) const { return {}; }
};

} // namespace game
