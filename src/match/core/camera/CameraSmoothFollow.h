#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps its object behind and above a target, looking at it.
class CameraSmoothFollow : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    /// Along the ground.
    float distance = 10;
    float height = 5;
    // The share of the way that is made up in a second.
    float rotationDamping = 0;
    float heightDamping = 12;
    float zoom = 1;

    void SetZoom(float z) { zoom = z; }
    // The camera goes there at a steady pace.
    void SetDistance(float d) { _targetDistance = d; }
    void SetHeight(float h) { _targetHeight = h; }

private:
    void OnStart() override;
    void OnLateUpdate() override;

    float _targetDistance = 0;
    float _targetHeight = 0;
};

} // namespace game
