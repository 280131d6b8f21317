#pragma once

#include "engine/core/Port.h"

#include <functional>

namespace game {

/// The missions of the map being played.
class MapMissionsPort : public engine::Port<MapMissionsPort> {
public:
    virtual bool HasCurrentMissions() const { return false; }
    /// The screen that follows a match.
    virtual void ShowEndGameMissions(std::function<void()> onContinue) { onContinue(); }
};

} // namespace game
