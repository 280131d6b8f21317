#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace game {

class Hole;
class Map;

/// Base of whatever moves a hole. It goes on the hole's own object, after the Hole.
class HoleController : public engine::Component {
public:
    /// A hole that minds the walls keeps its middle this many diameters from them. Whatever moves it, the
    /// whole of its opening then stays on the map's ground.
    static constexpr float WALL_RADIUS_PER_SIZE = 0.4f;

    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }
    /// Also starts the power-up that was chosen for the match.
    void StartMoving();

protected:
    /// Finds the hole: an override calls this first.
    void OnCreate() override;
    /// After every way of moving the hole and every change of its size: puts it back on the ground.
    void OnLateUpdate() override;

    /// The configured change of pace with the hole's level.
    float SpeedModifier() const;
    /// Turns the hole to face along the ground. Straight up or down, or nowhere, leaves it as it is.
    void SetDirection(engine::Vec3 dir);
    /// One frame's way towards a point, at `sensitivity` units a second times the hole's speed. The hole
    /// keeps its height, and so slows down over something that is falling.
    void StepTowards(engine::Vec3 point, float sensitivity);

    bool _canMove = false;
    engine::Ref<Hole> _hole;

private:
    void KeepOnGround();

    /// Looked for once; a scene without a map bounds nothing.
    std::optional<engine::Ref<Map>> _map;
};

} // namespace game
