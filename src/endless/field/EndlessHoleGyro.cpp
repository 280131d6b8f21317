#include "endless/field/EndlessHoleGyro.h"

#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace game::endless {

using namespace engine;

namespace {

/// How far the gyroscope may tilt the object, in degrees: forward and back, and either way about y.
constexpr float LEAN_BACK = -35;
constexpr float LEAN_FORWARD = 20;
constexpr float TURN = 30;
/// The share of the way to the tilt taken each second.
constexpr float FOLLOW_RATE = 3;

} // namespace

void EndlessHoleGyro::OnStart() {
    if (!IsGyroscopeEnabled()) {
        if (animator) {
            animator->SetEnabled(true);
        }
        return;
    }
    startOrientation = gyroscope().attitude;
    if (animator) {
        animator->SetEnabled(false);
    }
}

void EndlessHoleGyro::OnUpdate() {
    if (!IsGyroscopeEnabled()) {
        return;
    }
    const Vec3 rate = gyroscope().rotationRate;
    rot.x = std::clamp(rot.x - rate.x, LEAN_BACK, LEAN_FORWARD);
    rot.y = std::clamp(rot.y - rate.y, -TURN, TURN);
    rot.z = 0;
    const float share = std::min(FOLLOW_RATE * Time::Delta(), 1.0f);
    Object().SetLocalRotation(glm::slerp(Object().LocalRotation(), FromEuler(rot), share));
}

} // namespace game::endless
