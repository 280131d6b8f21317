#pragma once

#include "engine/core/Port.h"

namespace game {

class SeasonalEventPort : public engine::Port<SeasonalEventPort> {
public:
    /// From Play on the event's panel until the home has seen that match end.
    virtual bool IsPlayingSeasonalEventMap() const { return false; }
};

} // namespace game
