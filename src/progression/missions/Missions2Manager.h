#pragma once

#include "engine/scene/Component.h"
#include "progression/missions/Mission.h"

namespace game {

struct MapParameters;

/// Draws the missions of a match as its scene starts, from those that its mode can count.
class Missions2Manager final : public engine::Component {
public:
    /// The rows that each screen has for them.
    static constexpr int MOST_MISSIONS = 2;

    static inline engine::Ref<Missions2Manager> Instance;

    explicit Missions2Manager(MissionCounters counters) : _counters(counters) {}

    /// The gem mission, if any, comes first.
    std::vector<Mission> CurrentMissions;

    void InitializeMissions(const MapParameters& map);
    /// None past the end.
    const Mission* MissionAt(int index) const;
    /// The one that gets a marker, if any.
    const Mission* GetSpecificMission() const { return MissionAt(MissionEconomy::IsReborn() ? 1 : 0); }

private:
    void OnCreate() override;
    void DrawFrom(std::vector<Mission> missions);

    MissionCounters _counters;
};

} // namespace game
