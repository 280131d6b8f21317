#pragma once

#include "foundation/ports/SeasonalEventPort.h"

namespace game {

/// What the rest of the game asks of the seasonal event: whether this match is on the event's map, and the
/// event's characters owned.
class SeasonalEventAdapter final : public SeasonalEventPort {
public:
    bool IsPlayingSeasonalEventMap() const override;
    std::vector<UnlockedSkin> UnlockedSkins() const override;
};

} // namespace game
