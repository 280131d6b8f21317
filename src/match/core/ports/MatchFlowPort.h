#pragma once

#include "engine/core/Port.h"

#include <string>

namespace game {

class Hole;

/// What a hole needs of the modes and their screens.
class MatchFlowPort : public engine::Port<MatchFlowPort> {
public:
    /// Only the timed mode has this panel.
    virtual void ShowDeathPanel() {}
    virtual void HideDeathPanel() {}
    /// Warns the player of a bot that is hunting them. Both may be called more than once.
    virtual void AddDangerIndicator(Hole& /*hunter*/) {}
    virtual void RemoveDangerIndicator(Hole& /*hunter*/) {}
    /// A first catch. `progress` is the share of all animals caught so far.
    virtual void ShowAnimalNotification(const std::string& /*animalName*/, float /*progress*/) {}
    /// Rivals are presented as players from around the world, with flags.
    virtual bool IsImprovedMultiplayerEnabled() const { return false; }
    /// The kill banner wants a count of kills over each hole.
    virtual bool ShowsKillsOnHoles() const { return false; }
};

} // namespace game
