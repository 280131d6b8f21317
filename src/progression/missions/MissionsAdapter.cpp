/*
 * Connects a match to its missions through the port, so that the match need not know the manager
 * or the screens. AddMissions sets up the scene, and the adapter then looks the manager up at each
 * call and holds no state.
 */
#include "progression/missions/MissionsAdapter.h"

#include "progression/missions/EndGameMissionInfo.h"
#include "progression/missions/InGameMissionProgress.h"
#include "progression/missions/MissionInfoDisplay.h"
#include "progression/missions/Missions2Manager.h"

namespace game {

using namespace engine;

void AddMissions(SceneObject& root, MissionCounters counters) {
    // Manager and end screen share one object, so they come and go together.
    root.AddChild<Missions2Manager>("Missions", counters).Object().Add<EndGameMissionInfo>();
}

bool MissionsAdapter::HasCurrentMissions() const {
    return Missions2Manager::Instance && !Missions2Manager::Instance->CurrentMissions.empty();
}

MissionLandmark MissionsAdapter::GetSpecificLandmark() const {
    const Mission* mission =
        HasCurrentMissions() ? Missions2Manager::Instance->GetSpecificMission() : nullptr;
    // A mission that counts something else gives a landmark with the tag None and no name.
    return mission ? MissionLandmark{mission->uniqueObjectTag, mission->uniqueObjectName} : MissionLandmark{};
}

bool MissionsAdapter::ShowMissionRows(SceneObject& slot) {
    if (!HasCurrentMissions()) {
        return false;
    }
    // A slot that already has the display is filled again rather than given a second one.
    slot.GetOrAdd<MissionInfoDisplay>().Initialize();
    return MissionInfoDisplay::IsMissionsEnable();
}

void MissionsAdapter::ShowMissionProgress(SceneObject& slot) {
    if (HasCurrentMissions()) {
        slot.GetOrAdd<InGameMissionProgress>();
    }
}

void MissionsAdapter::ShowEndGameMissions(std::function<void()> onContinue) {
    // Unlike the calls above, this one needs the scene to have gone through AddMissions.
    EndGameMissionInfo::Instance->Initialize(std::move(onContinue));
}

} // namespace game
