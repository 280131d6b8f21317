/*
 * Measures the object's distance to the camera on each update, looking up the main camera only
 * while none is set.
 */
#include "devtools/tools/DistanceFromCameraChecker.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace game {

void DistanceFromCameraChecker::OnUpdate() {
    if (!camera) {
        camera = engine::Camera::Main();
    }
    if (camera) {
        distance = glm::length(Object().Position() - camera->Object().Position());
    }
}

} // namespace game
