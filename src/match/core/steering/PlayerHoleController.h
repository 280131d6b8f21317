#pragma once

#include "engine/core/Math.h"
#include "match/core/steering/HoleController.h"

namespace game {

/// What steering by hand has in common, whatever the hand is on.
class PlayerHoleController : public HoleController {
public:
    /// Units a second at full deflection and speed 1.
    static constexpr float JOYSTICK_SENSITIVITY = 12.5f;

protected:
    static engine::Vec3 VelocityOf(engine::Vec2 input);

    void Face(engine::Vec2 input);
    /// Moves by `movement` times the hole's speed and `modifier`, sliding along the walls.
    void Move(engine::Vec2 input, engine::Vec3 movement, float modifier = 1);

private:
    float WallRadius() const;
    engine::Vec3 SlideAlongWalls(engine::Vec3 movement) const;
    void Unstick(engine::Vec2 input);
};

} // namespace game
