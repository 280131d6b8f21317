#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class FallingObject;

/// The sparkle of an event chest, which stays where the chest stood.
class EventFallingObject : public engine::Component {
public:
    void Init();
    /// The sparkle bursts once more, and is over.
    void HaveBeenEaten();

private:
    engine::Ref<engine::ParticleEmitter> _defaultParticleSystem;
};

/// What the event mode adds to a timed match: chests about the map, the fifth of which ends it.
class EventGame {
public:
    static void ProcessEventGameInit();
    /// True when that was the last chest that counts.
    bool ProcessCapture(FallingObject& chest, bool byPlayer);
    /// Also goes back to the mode that was played before the event.
    void ProcessEventGameEnd();

private:
    /// Chests that the player has swallowed.
    int _spins = 0;
    int _eventObjectsEaten = 0;
};

} // namespace game
