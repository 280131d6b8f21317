#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Ribbon;
}

namespace game {

/// The skull over a hunting bot. Its eyes light up one by one, and then burn a line to the prey.
class SkullEye : public engine::Component {
public:
    void Enable(engine::SceneObject& target);
    void Disable();

private:
    struct Eye {
        engine::Ref<engine::SceneObject> glow;
        engine::Ref<engine::Ribbon> laser;
    };

    void Build() override;
    void OnLateUpdate() override;

    engine::Routine LightUp();

    engine::Ref<engine::SceneObject> _head;
    std::vector<Eye> _eyes;
    engine::Ref<engine::SceneObject> _target;
    engine::RoutineHandle _lighting;
};

} // namespace game
