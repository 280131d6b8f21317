#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

class CameraSmoothFollow;

/// The match's camera, with all that belongs to it: `parent.AddChild<CameraManager>("Camera")` makes the rig.
class CameraManager : public engine::Component {
public:
    /// The framing of a hole of the first level.
    static constexpr float START_DISTANCE = 13;
    static constexpr float START_HEIGHT = 16;

    static inline engine::Ref<CameraManager> Instance;

    engine::SceneObject* Target() const;
    void SetTarget(engine::SceneObject& target);
    /// Behind and above the target. The camera takes its time to get there.
    void SetDistance(float distance, float height);
    /// Fades the world to grey, or back.
    void ToggleGrayscale(bool grey);

private:
    void Build() override;
    void OnCreate() override { Instance = this; }

    engine::Ref<engine::Camera> _camera;
    engine::Ref<CameraSmoothFollow> _smoothFollow;
    engine::Tween _grayscaleTween;
};

} // namespace game
