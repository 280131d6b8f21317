#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace game::endless {

class EndlessHole;

/// Lets the camera drift with the hole: a little across, and in depth as the hole goes up and down the field.
class CameraController final : public engine::Component {
public:
    engine::Ref<EndlessHole> hole;
    /// The swing in x, the depth offset, and the height the camera keeps.
    float x = 2;
    float z = 0;
    float height = 62;
    /// The field's half sides, over which the hole's place is mapped.
    float halfWidth = 12;
    float halfDepth = 22;

    /// Where the camera stands for a hole at `holePosition`.
    engine::Vec3 PlaceFor(engine::Vec3 holePosition) const;

private:
    void OnLateUpdate() override;
};

} // namespace game::endless
