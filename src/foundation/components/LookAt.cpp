/*
 * Turns objects each frame by the difference of two positions; the order of the subtraction
 * decides whether the object faces the camera or away from it. Without a main camera the rotation
 * is left alone.
 */
#include "foundation/components/LookAt.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace game {

using namespace engine;

void LookAt::OnUpdate() {
    if (target) {
        Object().LookAt(target->Position());
    } else {
        Log::Error("Target isn't set!");
    }
}

void LookAtCamera::OnLateUpdate() {
    if (const Camera* camera = Camera::Main()) {
        Object().SetRotation(LookRotation(Object().Position() - camera->Object().Position()));
    }
}

void Billboard::OnUpdate() {
    if (const Camera* camera = Camera::Main()) {
        Object().SetRotation(LookRotation(camera->Object().Position() - Object().Position(), -UP));
    }
}

} // namespace game
