/*
 * Records a sprite around the object's origin in units of its native size and lets the brush's
 * transform shrink it to its size in the world.
 */
#include "engine/render/paint/SpriteRenderer.h"

#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_transform.hpp>

namespace engine {

SpriteRenderer::SpriteRenderer(Sprite initialSprite, Vec2 initialSize, Facing initialFacing)
    : sprite(std::move(initialSprite)), size(initialSize) {
    facing = initialFacing;
}

void SpriteRenderer::Record(DrawList& list, Brush brush) const {
    if (!sprite || LocalBounds().IsEmpty()) {
        return;
    }
    // A native size of 100 by 100 shown at 2 by 1 gives a unit of 0.01, so the rectangle recorded
    // below is 200 by 100.
    const float unit = sprite.FitInside(LocalBounds()).Width() / sprite.NativeSize().x;
    brush.transform = glm::scale(brush.transform, Vec3(unit));
    list.Add(sprite, Rect::Around(Vec2(0), size / unit), brush, fill);
}

void SpriteRenderer::CopyTo(SceneObject& clone) const {
    auto& copy = clone.Add<SpriteRenderer>(sprite, size);
    copy.fill = fill;
    CopySettingsTo(copy);
}

} // namespace engine
