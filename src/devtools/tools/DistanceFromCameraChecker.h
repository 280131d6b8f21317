#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

/// Shows, for inspection, how far its object is from a camera: the main one unless another is set.
class DistanceFromCameraChecker : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    /// In world units, as of the last frame.
    float distance = 0;

private:
    void OnUpdate() override;
};

} // namespace game
