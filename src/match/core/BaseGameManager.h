#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace game {

class FallingObject;
class FallingObjectBehaviour;

/// Runs a match. Holes and objects report to it.
class BaseGameManager : public engine::Component {
public:
    static inline engine::Ref<BaseGameManager> Instance;

    /// The match is held, for half time or an offer: bots, the joystick and the clock stop.
    bool GameIsPaused = false;

    bool HasGameEnded() const { return _hasGameEnded; }

    virtual void GameEnd(bool eaten, int position) = 0;
    /// Gives the object the behaviour that suits the mode: see FallingObject::AddBehaviour.
    virtual void RegisterFallingObject(FallingObject& fo) = 0;
    virtual void UnregisterFallingObject(FallingObject& fo) = 0;
    /// Once for each object that has gone; `holeId` is -1 when no hole ate it.
    virtual void ProcessCapture(FallingObjectBehaviour& /*fob*/, int /*holeId*/) {}
    virtual void ProcessKill(int killerHoleId, int victimHoleId) = 0;

protected:
    void OnCreate() override { Instance = this; }

    bool _hasGameEnded = false;

private:
    void OnPhysicsTick() override { engine::Physics::Step(); }
};

} // namespace game
