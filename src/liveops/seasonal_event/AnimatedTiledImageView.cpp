#include "liveops/seasonal_event/AnimatedTiledImageView.h"

#include "engine/core/Time.h"

#include <cmath>

namespace game {

using namespace engine;

namespace {

/// Two cells, so that a staggered row comes back to where it started.
constexpr float PERIOD = 2;

float Wrap(float cells) {
    return cells - PERIOD * std::floor(cells / PERIOD);
}

} // namespace

void AnimatedTiledImageView::OnUpdate() {
    const Vec2 moved = _offset + speed * Time::Delta();
    _offset = {Wrap(moved.x), Wrap(moved.y)};
}

void AnimatedTiledImageView::Paint(DrawList& list, Brush brush) {
    const ui::Area area = GetRect().LocalArea();
    const float picture = _tile * _share;
    const Vec2 start = area.min - Vec2(PERIOD * _tile) + _offset * _tile;
    int row = 0;
    for (float y = start.y; y < area.max.y + _tile; y += _tile, ++row) {
        // Every other row sits half a cell along.
        const float shift = (row % 2 == 0) ? 0 : _tile / 2;
        for (float x = start.x + shift; x < area.max.x + _tile; x += _tile) {
            const Vec2 centre{x + _tile / 2, y + _tile / 2};
            list.Add(_image, engine::Rect::Around(centre, Vec2(picture)), brush);
        }
    }
}

} // namespace game
