#include "match/flow/hud/HoleOnScreen.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "match/core/hole/Hole.h"

namespace game {

using namespace engine;

namespace {

/// The XP ring's radius, in diameters of the opening.
constexpr float RIM_RADIUS = 0.74f;
/// The crown's model, in its own units: the middle above its object, and a radius that holds it.
constexpr float CROWN_MIDDLE = 0.6f;
constexpr float CROWN_RADIUS = 1.5f;

/// The upright box that holds a ball of that radius, as the camera shows it.
std::optional<ui::Area> BallOnScreen(const Camera& camera, Vec3 center, float radius) {
    const Vec3 middle = camera.WorldToScreen(center);
    if (middle.z <= 0) {
        return std::nullopt;
    }
    const SceneObject& eye = camera.Object();
    const float across =
        glm::length(Vec2(camera.WorldToScreen(center + eye.Right() * radius)) - Vec2(middle));
    const float upward = glm::length(Vec2(camera.WorldToScreen(center + eye.Up() * radius)) - Vec2(middle));
    return ui::Area::Around(Vec2(middle), 2.0f * Vec2(across, upward));
}

/// A flat ring on the ground: its near and far edges, and its sides.
std::optional<ui::Area> RingOnScreen(const Camera& camera, Vec3 center, float radius) {
    const Vec3 right = glm::normalize(Vec3(camera.Object().Right().x, 0, camera.Object().Right().z));
    const Vec3 ahead = glm::cross(right, UP);
    std::optional<ui::Area> area;
    for (const Vec3& offset : {right, -right, ahead, -ahead}) {
        const Vec3 point = camera.WorldToScreen(center + offset * radius);
        if (point.z <= 0) {
            return std::nullopt;
        }
        const Vec2 flat(point);
        area = area ? area->United({flat, flat}) : ui::Area{flat, flat};
    }
    return area;
}

} // namespace

std::optional<HoleOnScreen> HoleOnScreen::Of(const Hole& hole, const Camera& camera) {
    const std::optional<ui::Area> rim =
        RingOnScreen(camera, hole.Object().Position(), RIM_RADIUS * hole.Size());
    if (!rim) {
        return std::nullopt;
    }
    HoleOnScreen shape{*rim};
    const auto& crown = hole.references.crownObject;
    if (crown && crown->IsActive() && crown->ChildCount() > 0) {
        const SceneObject& model = crown->Child(0);
        const float scale = model.WorldScale().y;
        shape.crown =
            BallOnScreen(camera, model.Position() + UP * CROWN_MIDDLE * scale, CROWN_RADIUS * scale);
    }
    return shape;
}

} // namespace game
