#pragma once

#include "match/core/ports/MapMissionsPort.h"
#include "progression/missions/Mission.h"

namespace game {

/// Gives the scene of a mode its missions and the screen that pays for them. It needs the achievements too.
void AddMissions(engine::SceneObject& root, MissionCounters counters);

/// Answers for the missions of the running match, if it has any.
class MissionsAdapter final : public MapMissionsPort {
    bool HasCurrentMissions() const override;
    MissionLandmark GetSpecificLandmark() const override;
    bool ShowMissionRows(engine::SceneObject& slot) override;
    void ShowMissionProgress(engine::SceneObject& slot) override;
    void ShowEndGameMissions(std::function<void()> onContinue) override;
};

} // namespace game
