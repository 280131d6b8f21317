#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {
class Camera;
}

namespace game {

/// The sky around the diorama, and the camera that drifts about it.
class HomeStage : public engine::Component {
public:
    /// How far above the screen's middle the hole lies, in canvas units: more over a footer.
    static constexpr float LIFT = 20;
    static constexpr float LIFT_OVER_FOOTER = 44;

    static inline engine::Ref<HomeStage> Instance;

    explicit HomeStage(float lift = LIFT) : _lift(lift) {}

    /// What a flight of the camera moves: the rig turns and carries the camera, its first child.
    engine::SceneObject& Rig();
    engine::Camera& GetCamera() { return *_camera; }
    /// Held still, the stage neither sways nor refits its lens, and the camera is whoever's flies it; let go,
    /// it eases back into its sway from wherever the rig was left.
    void HoldStill(bool still);

    /// Keeps the diorama's base above that widget: where the screen is too short for both, the diorama is
    /// drawn smaller about its top.
    void KeepClearOf(engine::ui::Rect& widget) { _clearOf = &widget; }

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void AddCamera(engine::SceneObject& rig);
    void Sway();
    void FitToScreen();

    float _lift;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::ui::Rect> _clearOf;
    engine::Tween _sway;
    bool _still = false;
};

} // namespace game
