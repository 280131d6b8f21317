#pragma once

#include "match/core/BaseGameManager.h"

namespace game::endless {

/// Gives everything on the field the match's way of falling into a hole: the hole's trigger moves it to the
/// in-hole layer, the pit's bottom collects it, and the deeper trigger disposes of it. It keeps no score of
/// its own: the endless objects pay as they reach the bottom.
class FieldSwallowing final : public BaseGameManager {
public:
    void GameEnd(bool, int) override {}
    void RegisterFallingObject(FallingObject& fo) override;
    void UnregisterFallingObject(FallingObject& fo) override;
    /// The endless objects pay for themselves, and anything else is only switched off.
    void ProcessCapture(FallingObjectBehaviour&, int) override {}
    void ProcessKill(int, int) override {}

private:
    void OnUpdate() override;
    /// The hole's controller steps the physics.
    void OnPhysicsTick() override {}
};

} // namespace game::endless
