/*
 * Draws a grid of sprites, displaced by a shift that OnUpdate keeps between 0 and 1 tile, and
 * masks what sticks out.
 */
#include "ui_toolkit/animators/RawImageShifter.h"

#include "engine/render/paint/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace game {
namespace {

/// The share of a tile that its sprite takes.
constexpr float SPRITE_SHARE = 0.55f;

} // namespace

void RawImageShifter::Build() {
    Placeable::Build();
    Object().Add<engine::ui::Mask>();
}

void RawImageShifter::Paint(engine::DrawList& list, engine::Brush brush) {
    using engine::Vec2;
    const auto area = GetRect().LocalArea();
    const Vec2 tile = area.Size() / Vec2(_tiles);
    const Vec2 reach = tile * (SPRITE_SHARE / 2);
    // One row and one column more than the tile count fill the gap that the shift opens: with 5
    // tiles and a shift of 0.5, the centres run from 0 to 5 tiles.
    for (int y = 0; y <= _tiles.y; ++y) {
        for (int x = 0; x <= _tiles.x; ++x) {
            const Vec2 center = area.min + (Vec2(x, y) + 0.5f - _shift) * tile;
            list.Add(_sprite, _sprite.FitInside({center - reach, center + reach}), brush);
        }
    }
}

} // namespace game
