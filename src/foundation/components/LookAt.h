#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Keeps its object's forward axis on a target; being without one is an error.
class LookAt : public engine::Component {
public:
    explicit LookAt(engine::SceneObject* initialTarget = nullptr) : target(initialTarget) {}

    engine::Ref<engine::SceneObject> target;

private:
    void OnUpdate() override;
};

/// Points its object away from the main camera, so that text on it reads the right way round.
class LookAtCamera : public engine::Component {
private:
    void OnLateUpdate() override;
};

/// Points its object at the main camera, upside down.
class Billboard : public engine::Component {
private:
    void OnUpdate() override;
};

} // namespace game
