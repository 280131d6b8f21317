/*
 * Follows the target in the late update, keeping the distance along the ground exact while height
 * and yaw catch up by degrees.
 */
#include "match/core/camera/CameraSmoothFollow.h"

#include "engine/core/Vectors.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

namespace {

constexpr float UNITS_PER_SECOND = 30;

} // namespace

void CameraSmoothFollow::OnStart() {
    // Without this the framing would shrink towards 0. An initial framing belongs in the fields,
    // as in CameraManager::Build, because this overwrites what SetDistance and SetHeight stored
    // earlier.
    _targetDistance = distance;
    _targetHeight = height;
}

void CameraSmoothFollow::OnLateUpdate() {
    if (!target) {
        return;
    }
    const float dt = Time::Delta();
    const Vec3 focus = target->Position();
    const float oldYaw = YawOf(Object().Rotation());
    // With the default rotationDamping of 0 the yaw stays as it is, however the target turns.
    const float yaw = oldYaw + DeltaAngle(oldYaw, YawOf(target->Rotation())) * Clamp01(rotationDamping * dt);
    const float y = Lerp(Object().Position().y, focus.y + height * zoom, heightDamping * dt);
    const Vec3 position = WithY(focus - FromYaw(yaw) * FORWARD * distance * zoom, y);
    // Built from its angles: a yaw read back from a look-at would drift with the rounding of far positions.
    const float pitch = glm::degrees(std::atan2(y - focus.y, distance * zoom));
    // The pitch comes from the damped y, so the target stays centred while the height catches up;
    // 16 up and 13 back give about 51 degrees.
    Object().SetPose(position, FromEuler({pitch, yaw, 0}));

    // Moved after the pose, so a change shows from the next frame on, by 0.5 units a frame at 60
    // frames a second.
    distance = MoveTowards(distance, _targetDistance, UNITS_PER_SECOND * dt);
    height = MoveTowards(height, _targetHeight, UNITS_PER_SECOND * dt);
}

} // namespace game
