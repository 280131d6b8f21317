#include "match/core/steering/HoleController.h"

#include "engine/scene/SceneObject.h"
#include "match/core/hole/Hole.h"

namespace game {

void HoleController::OnCreate() {
    _hole = Object().Get<Hole>();
}

void HoleController::StartMoving() {
    _canMove = true;
    _hole = Object().Get<Hole>();
}

} // namespace game
