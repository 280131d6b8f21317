#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace game::endless {

class EndlessHole;

/// Reads the joystick, turns and moves the hole, slides it along the invisible walls, and steps the physics
/// world: nothing else in the endless scene does.
class EndlessHoleController final : public engine::Component {
public:
    /// World units a second at full stick and speed 1.
    static constexpr float JOYSTICK_SENSITIVITY = 12.5f;

    /// What is left of `move` once its part into each hit's surface is taken away, in the order given.
    static engine::Vec3 Slide(engine::Vec3 move, const std::vector<engine::CastHit>& hits);

    engine::Vec3 previousMovement{0};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsTick() override;

    void Move(engine::Vec2 stick);

    engine::Ref<EndlessHole> _hole;
    engine::LayerMask _wallLayer = 0;
    std::vector<engine::CastHit> _translationRaycasts;
};

} // namespace game::endless
