#pragma once

#include "engine/core/Port.h"
#include "match/core/objects/FallingObjectData.h"

#include <functional>

namespace engine {
class SceneObject;
}

namespace game {

struct MissionLandmark {
    UniqueObject tag = UniqueObject::None;
    /// As the player reads it.
    std::string name;
};

/// The missions of the map being played.
class MapMissionsPort : public engine::Port<MapMissionsPort> {
public:
    virtual bool HasCurrentMissions() const { return false; }
    /// What the mission that gets a marker asks for.
    virtual MissionLandmark GetSpecificLandmark() const { return {}; }
    /// Lists the missions in an empty rectangle of 464 x 176; false when there are none to list.
    virtual bool ShowMissionRows(engine::SceneObject& /*slot*/) { return false; }
    /// Fills an empty rectangle of 176 x 104 in the HUD with their progress, from the top down.
    virtual void ShowMissionProgress(engine::SceneObject& /*slot*/) {}
    /// The screen that follows a match.
    virtual void ShowEndGameMissions(std::function<void()> onContinue) { onContinue(); }
};

} // namespace game
