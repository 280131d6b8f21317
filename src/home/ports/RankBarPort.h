#pragma once

#include "engine/core/Port.h"
#include "engine/render/paint/Sprite.h"

namespace game {

struct RankParameters {
    engine::Sprite icon;
    engine::Color mainColor;
    /// The XP that it takes to pass this rank.
    int xpRequired = 1;
    int rankId = 0;
};

/// What the home's rank bar needs beyond the RanksPort.
class RankBarPort : public engine::Port<RankBarPort> {
public:
    /// Gathered towards the next rank.
    virtual int CachedXp() const { return 0; }
    /// Paid, but not yet shown on the bar.
    virtual int XpReward() const { return 0; }
    /// Clears the reward and works the rank out again.
    virtual void CashInXpReward() {}
    virtual bool IsMaxRank(int /*rank*/) const { return false; }
    virtual RankParameters GetRankParameters(int /*rank*/) const { return {}; }
};

} // namespace game
