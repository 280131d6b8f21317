#pragma once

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

    explicit HomeStage(float lift = LIFT) : _lift(lift) {}

    /// Keeps the diorama's base above that widget: where the screen is too short for both, the diorama is
    /// drawn smaller about its top.
    void KeepClearOf(engine::ui::Rect& widget) { _clearOf = &widget; }

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { FitToScreen(); }

    void AddCamera(engine::SceneObject& rig);
    void FitToScreen();

    float _lift;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::ui::Rect> _clearOf;
};

} // namespace game
