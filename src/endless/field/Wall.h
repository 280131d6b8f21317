#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine {
class Camera;
}

namespace game::endless {

/// An invisible wall at one edge of the screen, placed once when the scene starts where the camera's ray
/// through that edge meets the ground; the bottom one at the top of the upgrade band. Only the hole's probe
/// meets it.
class Wall final : public engine::Component {
public:
    enum class WallSide { Top = 0, Right = 1, Bottom = 2, Left = 3 };
    /// Objects tagged so are what a wall's ray looks for.
    static constexpr const char* GROUND_TAG = "Ground";

    explicit Wall(WallSide side = WallSide::Top) : wallSide(side) {}

    WallSide wallSide;

    /// Where its ray put it when the scene started, or where it stands if the ray found no ground.
    engine::Vec3 PlacedPosition() const;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<engine::Camera> mainCamera;
    std::optional<engine::Vec3> _placed;
};

} // namespace game::endless
