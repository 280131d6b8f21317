#pragma once

#include "match/core/ports/DailyMissionsPort.h"
#include "progression/daily_missions/DailyMissionsController.h"

namespace game {

/// Hands the game's events to the daily missions, which ignore them while the feature is not live.
class DailyMissionsAdapter final : public DailyMissionsPort {
public:
    void MissionEventTriggered(DailyMissionKey key, int amount, const Requirements& met) override {
        if (DailyMissionsController* missions = DailyMissionsController::Instance.Get()) {
            missions->MissionEventTriggered(key, amount, met);
        }
    }
    Requirements GetCurrentMissionRequirements() const override {
        return DailyMissionsController::GetCurrentMissionRequirements();
    }
};

} // namespace game
