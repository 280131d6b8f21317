#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

/// The sky around the diorama, and the camera that drifts about it.
class HomeStage : public engine::Component {
private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { FitToScreen(); }

    void AddCamera(engine::SceneObject& rig);
    void FitToScreen();

    engine::Ref<engine::Camera> _camera;
};

} // namespace game
