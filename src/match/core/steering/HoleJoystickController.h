#pragma once

#include "match/core/steering/PlayerHoleController.h"

namespace game {

/// Steers the player's hole by the joystick. Two variants keep it going when the finger is lifted:
/// auto-movement at the last push of the stick, auto-run with some inertia.
class HoleJoystickController final : public PlayerHoleController {
public:
    bool autoRunning = false;

    static bool IsTouching();

private:
    void OnUpdate() override;

    engine::Vec3 AutoMove(engine::Vec2 input);
    engine::Vec3 AutoRun(engine::Vec3 movement);

    /// A second's worth for auto-movement, a frame's for auto-run.
    engine::Vec3 _previousMovement{0};
};

} // namespace game
