#include "endless/field/CameraController.h"

#include "endless/core/Utility.h"
#include "endless/field/EndlessHole.h"
#include "engine/scene/SceneObject.h"

namespace game::endless {

using namespace engine;

namespace {

/// The camera stands this far behind the field's middle, and moves one unit in depth across the field.
constexpr float BEHIND = 53;

} // namespace

Vec3 CameraController::PlaceFor(Vec3 holePosition) const {
    return {Utility::Remap(holePosition.x, -halfWidth, halfWidth, -x, x), height,
            Utility::Remap(holePosition.z, -halfDepth, halfDepth, z - BEHIND, z - BEHIND + 1)};
}

void CameraController::OnLateUpdate() {
    if (hole) {
        Object().SetLocalPosition(PlaceFor(hole->CurrentPosition()));
    }
}

} // namespace game::endless
