#pragma once

#include "engine/core/Port.h"

#include <vector>

namespace game {

class SeasonalEventPort : public engine::Port<SeasonalEventPort> {
public:
    /// A character won in the seasonal event, listed on the rank road beside the rank it was won at.
    struct UnlockedSkin {
        int skinIndex = 0;
        /// The position on the rank road.
        int atRank = 0;
    };

    /// From Play on the event's panel until the home has seen that match end.
    virtual bool IsPlayingSeasonalEventMap() const { return false; }
    /// In the order they were won; none without the event.
    virtual std::vector<UnlockedSkin> UnlockedSkins() const { return {}; }
};

} // namespace game
