#pragma once

#include "engine/ui/Graphic.h"

namespace game {

/// A picture repeated over its whole rectangle, in staggered rows, that drifts steadily: the festive backdrop
/// of the event's screens.
class AnimatedTiledImageView final
    : public engine::ui::Placeable<AnimatedTiledImageView, engine::ui::Graphic> {
public:
    /// `tile` is the side of one cell, in canvas units; the picture takes `share` of it.
    AnimatedTiledImageView(engine::Sprite image, float tile, float share)
        : _image(std::move(image)), _tile(tile), _share(share) {}

    void SetImage(engine::Sprite image) { _image = std::move(image); }
    /// Cells a second.
    engine::Vec2 speed{0.25f, -0.15f};
    /// In cells, wrapped to 0..2 so that the staggered rows line up again.
    engine::Vec2 Offset() const { return _offset; }

    void Paint(engine::DrawList& list, engine::Brush brush) override;

private:
    void OnUpdate() override;

    engine::Sprite _image;
    float _tile;
    float _share;
    engine::Vec2 _offset{0};
};

} // namespace game
