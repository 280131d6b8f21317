#pragma once

#include "engine/render/paint/WorldPaint.h"

namespace engine {

/// A sprite in the world: a rank icon, a ring on the ground. A shape's lengths count in units of the sprite's
/// native size, so Sprite::Ring(8) has a wall of 8% of its width at any `size`.
class SpriteRenderer final : public WorldPaint {
public:
    explicit SpriteRenderer(Sprite initialSprite = {}, Vec2 initialSize = Vec2(1),
                            Facing initialFacing = Facing::Camera);

    Sprite sprite;
    /// In the object's units.
    Vec2 size;
    Fill fill;

private:
    Rect LocalBounds() const override { return Rect::Around(Vec2(0), size); }
    void Record(DrawList& list, Brush brush) const override;
    void CopyTo(SceneObject& clone) const override;
};

} // namespace engine
