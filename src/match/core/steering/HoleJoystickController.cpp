/*
 * Turns the joystick into one frame's movement for the player's hole. The hole faces the stick
 * even while it may not move; AutoMove or AutoRun then decides the movement from the input and
 * _previousMovement.
 */
#include "match/core/steering/HoleJoystickController.h"

#include "engine/input/Input.h"
#include "foundation/features/FeatureManager.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"

namespace game {

using namespace engine;

bool HoleJoystickController::IsTouching() {
    return Input::TouchCount() > 0;
}

void HoleJoystickController::OnUpdate() {
    const Vec2 input = Input::Axes();
    const bool autoMovement = FeatureManager::Config().AutoMovement.IsEnabled();
    Face(input);
    if (BaseGameManager::Instance && BaseGameManager::Instance->GameIsPaused) {
        if (autoMovement) {
            _previousMovement = Vec3(0);
        }
    } else if (_canMove) {
        Move(input, autoMovement ? AutoMove(input) : AutoRun(VelocityOf(input) * Time::Delta()),
             SpeedModifier());
    }
}

Vec3 HoleJoystickController::AutoMove(Vec2 input) {
    if (input != Vec2(0)) {
        _previousMovement = VelocityOf(input);
    }
    // A finger resting on a centred stick stops the hole; only without a touch does the last push
    // carry on.
    return (IsTouching() ? VelocityOf(input) : _previousMovement) * Time::Delta();
}

Vec3 HoleJoystickController::AutoRun(Vec3 movement) {
    if (Configs().generalConfig.AutoRunControls) {
        autoRunning = autoRunning || Input::WasPointerReleased();
        const bool coasts = autoRunning && movement == Vec3(0);
        // From rest, a steady push m gives m/2, then 3m/4, then 7m/8. Coasting repeats the last
        // movement undiminished.
        movement = coasts ? _previousMovement : (movement + _previousMovement) / 2.0f;
    }
    return _previousMovement = movement;
}

} // namespace game
