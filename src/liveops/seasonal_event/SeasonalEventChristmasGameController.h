#pragma once

#include "liveops/seasonal_event/SeasonalEventGameController.h"
#include "liveops/seasonal_event/SeasonalEventPersistenceController.h"

namespace game {

struct HudPlaces;

/// The Christmas event's counting in a match.
class SeasonalEventChristmasGameController final : public SeasonalEventGameController {
public:
    using SeasonalEventGameController::SeasonalEventGameController;

    /// Its counter and, under it, its objective banner at the foot of the HUD's counters, which the markers
    /// keep clear of.
    static void AddTo(const HudPlaces& hud);

private:
    SeasonalEventPersistenceController& PersistenceController() override { return _persistence; }

    SeasonalEventChristmasPersistenceController _persistence;
};

} // namespace game
