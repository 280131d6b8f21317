/*
 * Moves and turns a hole on behalf of its subclasses, then corrects its position late in the
 * frame. StepTowards and SetDirection work on the hole found in OnCreate, and KeepOnGround has the
 * last word on where it stands.
 */
#include "match/core/steering/HoleController.h"

#include "engine/core/Vectors.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/components/MathUtils.h"
#include "foundation/config/Configs.h"
#include "match/core/hole/Hole.h"
#include "match/core/maps/Map.h"
#include "match/core/powerups/HolePowerUps.h"

namespace game {

using namespace engine;

void HoleController::OnCreate() {
    _hole = Object().Get<Hole>();
}

void HoleController::StartMoving() {
    _canMove = true;
    _hole = Object().Get<Hole>();
    if (_hole && _hole->references.powerUpSet) {
        _hole->references.powerUpSet->StartCurrent();
    }
}

void HoleController::OnLateUpdate() {
    if (!_map) {
        // The optional tells whether the search has run, the Ref inside it whether a map was
        // found, hence the double test below.
        _map = Ref<Map>(World::Find<Map>());
    }
    if (*_map && _hole) {
        KeepOnGround();
    }
}

void HoleController::KeepOnGround() {
    const Vec3 position = Object().Position();
    if (const Vec3 kept = (*_map)->Keep(position, _hole->Size() / 2); kept != position) {
        Object().SetPosition(kept);
    }
}

float HoleController::SpeedModifier() const {
    const GeneralConfig& config = Configs().generalConfig;
    const float growth = static_cast<float>(_hole->Level()) / Hole::HOLE_LEVEL_MAX;
    return config.ModifySpeed ? Lerp(config.StartSpeedModifier, config.EndSpeedModifier, growth) : 1;
}

void HoleController::SetDirection(Vec3 dir) {
    if (ToVector2(dir) != Vec2(0)) {
        _hole->SetRotation(FromYaw(MathUtils::Vector2ToAngle({-dir.x, dir.z})));
    }
}

void HoleController::StepTowards(Vec3 point, float sensitivity) {
    const Vec3 position = Object().Position();
    const float step = SpeedModifier() * sensitivity * Time::Delta() * _hole->Speed();
    // The step is measured in space, then the height is restored. For a point 3 away along the
    // ground and 4 below, a step of 1 covers only 0.6.
    Object().SetPosition(WithY(MoveTowards(position, point, step), position.y));
}

} // namespace game
