#include "endless/field/Wall.h"

#include "endless/field/FieldSettings.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <array>
#include <limits>

namespace game::endless {

using namespace engine;

namespace {

/// Where each side's ray leaves the camera, in the picture's shares from the bottom left. The top wall is at
/// three quarters of the height, so that the hole never goes under the screen's top band.
/// The bottom wall's point is raised above the upgrade band.
constexpr std::array<Vec2, 4> VIEWPORT_POINTS{Vec2{0.5f, 0.75f}, Vec2{1, 0.5f}, Vec2{0.5f, 0}, Vec2{0, 0.5f}};

/// The share of the picture's height, from the bottom, that a band of so many units of the screen's canvas
/// covers.
float ShareOfHeight(float units) {
    const float height = static_cast<float>(Screen::Size().y);
    return height > 0 ? Clamp01(units * ui::Canvas::FitScale() / height) : 0;
}

} // namespace

void Wall::OnCreate() {
    mainCamera = Camera::Main();
}

void Wall::OnStart() {
    if (!mainCamera) {
        mainCamera = Camera::Main();
    }
    const float x = Object().Position().x;
    // The side walls lean in with the perspective, by how far out they stand.
    if (wallSide == WallSide::Right) {
        Object().SetRotation(FromYaw((x - 9) * 0.6f + 5));
    } else if (wallSide == WallSide::Left) {
        Object().SetRotation(FromYaw((x + 9) * 0.6f - 5));
    }
    if (!mainCamera) {
        Log::Warning("I'm looking at nothing!");
        return;
    }
    Vec2 point = VIEWPORT_POINTS[static_cast<std::size_t>(wallSide)];
    if (wallSide == WallSide::Bottom) {
        // The hole stays above the upgrade buttons, not under them.
        point.y = ShareOfHeight(Field().upgradeBand);
    }
    const Ray ray = mainCamera->ViewportToRay(point);
    const std::vector<CastHit> hits =
        Physics::CastRay(ray.origin, ray.direction, std::numeric_limits<float>::infinity());
    const auto ground = std::ranges::find_if(
        hits, [](const CastHit& hit) { return hit.collider->Object().Tag() == GROUND_TAG; });
    if (ground == hits.end()) {
        Log::Warning("I'm looking at nothing!");
        return;
    }
    Object().SetPosition(ground->point);
    _placed = ground->point;
}

Vec3 Wall::PlacedPosition() const {
    return _placed.value_or(Object().Position());
}

} // namespace game::endless
