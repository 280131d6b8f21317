/*
 * Builds the matrix that puts a flat drawing into the world, lets the subclass record with it, and
 * hands the list to Painter with the view's projection.
 */
#include "engine/render/paint/WorldPaint.h"

#include "engine/render/paint/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Sphere WorldPaint::Extent() const {
    const Rect bounds = LocalBounds().Moved(offset);
    const Vec3 scale = glm::abs(Object().WorldScale());
    // The distance to the farthest corner, times the largest scale, holds for any facing: bounds
    // from (-1, -1) to (3, 1) reach about 3.16.
    const float reach = glm::length(glm::max(glm::abs(bounds.min), glm::abs(bounds.max)));
    return {Object().Position(), reach * std::max({scale.x, scale.y, scale.z})};
}

Mat4 WorldPaint::PlaneToWorld(const View& view) const {
    Mat4 plane = Object().WorldMatrix();
    if (facing == Facing::Camera) {
        const Vec3 scale = Object().WorldScale();
        // The camera's axes replace the object's rotation, so its scale has to be put back in.
        plane[0] = Vec4(view.right * scale.x, 0);
        plane[1] = Vec4(view.up * scale.y, 0);
    } else if (facing == Facing::Ground) {
        // The drawing's up axis becomes the object's forward axis.
        std::swap(plane[1], plane[2]);
    }
    // Comes last, so that the offset follows the axes chosen above.
    plane[3] = plane * Vec4(offset, 0, 1);
    return plane;
}

void WorldPaint::Draw(const View& view) {
    DrawList list;
    Paint(list, view);
    Painter::Draw(list, view.viewProjection, view.size);
}

void WorldPaint::Paint(DrawList& list, const View& view) const {
    Record(list, {.transform = PlaneToWorld(view), .tint = tint, .effects = effects});
}

void WorldPaint::CopySettingsTo(WorldPaint& copy) const {
    copy.facing = facing;
    copy.offset = offset;
    copy.tint = tint;
    copy.effects = effects;
    CopySwitchesTo(copy);
}

} // namespace engine
