#pragma once

#include "engine/render/paint/Sprite.h"
#include "engine/ui/Graphic.h"

namespace game {

/// Tiles its rectangle with a sprite, and lets the pattern drift diagonally.
class RawImageShifter : public engine::ui::Placeable<RawImageShifter, engine::ui::Graphic> {
public:
    /// `speed` is in tiles a second.
    RawImageShifter(engine::Sprite sprite, engine::IVec2 tiles, float speed)
        : _sprite(std::move(sprite)), _tiles(tiles), _speed(speed) {}

    void Paint(engine::DrawList& list, engine::Brush brush) override;

private:
    void Build() override;
    void OnUpdate() override { _shift = glm::fract(_shift + _speed * engine::Time::Delta()); }

    engine::Sprite _sprite;
    engine::IVec2 _tiles;
    float _speed;
    float _shift = 0;
};

/// The pattern behind a whole page.
class MovingBGIcon final : public RawImageShifter {
public:
    MovingBGIcon(engine::Sprite sprite, float speed) : RawImageShifter(std::move(sprite), {5, 9}, speed) {}
};

} // namespace game
