/*
 * Picks the missions of a match at random from the lists of its map. OnCreate starts the draw if
 * there is a map manager, and DrawFrom adds at most one mission from each list that the features
 * allow. The result stays in CurrentMissions for the screens to read.
 */
#include "progression/missions/Missions2Manager.h"

#include "engine/core/Assets.h"
#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/modes/MapManager.h"

namespace game {

using namespace engine;

namespace {

bool IsBasic(const Mission& mission) {
    return mission.uniqueObjectTag != UniqueObject::None ||
           mission.achievementKey == AchievementKeys::GetPoints ||
           mission.achievementKey == AchievementKeys::EatCop;
}

MapMissions LoadOrNone(std::string_view mapId) {
    try {
        return MapMissions::Load(mapId);
    } catch (const AssetError& error) {
        // A file that cannot be read costs the match its missions, but does not stop it.
        Log::Error("{}", error.what());
        return {};
    }
}

} // namespace

void Missions2Manager::OnCreate() {
    Instance = this;
    if (MapManager::Instance) {
        InitializeMissions(MapManager::Instance->CurrentMap());
    }
}

void Missions2Manager::InitializeMissions(const MapParameters& map) {
    const MapMissions missions = LoadOrNone(map.id);
    // Pointers that MissionAt gave out earlier are stale from here on.
    CurrentMissions.clear();
    if (MissionEconomy::IsReborn()) {
        // Gem missions are drawn first because GetSpecificMission looks at index 1 when reborn,
        // and at index 0 otherwise.
        DrawFrom(missions.GemMissions);
    }
    if (OptimizationHelper::IsMissions2Enabled()) {
        DrawFrom(missions.specificMissions);
    }
}

// Takes a copy, so that the filter can erase from it.
void Missions2Manager::DrawFrom(std::vector<Mission> missions) {
    if (_counters == MissionCounters::Basic) {
        std::erase_if(missions, std::not_fn(IsBasic));
    }
    // The filter may leave nothing, and then this list adds no mission.
    if (!missions.empty()) {
        CurrentMissions.push_back(GetRandom(missions));
    }
}

const Mission* Missions2Manager::MissionAt(int index) const {
    return index < CountOf(CurrentMissions) ? &CurrentMissions[index] : nullptr;
}

} // namespace game
