/*
 * Records sprites and texts in the order they are added and leaves out those that could not show.
 */
#include "engine/render/paint/DrawList.h"

namespace engine {
namespace {

bool LeavesMarks(const Brush& brush) {
    return brush.tint.a > 0 && !(brush.clip && brush.clip->rect.IsEmpty());
}

} // namespace

Clip Clip::Inside(const Clip& outer) const {
    const Rect common = rect.Intersection(outer.rect);
    if (common == rect) {
        return *this;
    }
    // A clip wholly inside the other keeps its own radius; if they only overlap, radii 8 and 3
    // give 3.
    return common == outer.rect ? outer : Clip{common, std::min(radius, outer.radius)};
}

void DrawList::Add(const Sprite& sprite, const Rect& rect, const Brush& brush, const Fill& fill) {
    if (sprite && !rect.IsEmpty() && fill.amount > 0 && LeavesMarks(brush)) {
        _items.push_back({SpriteItem{sprite, rect, fill}, brush});
    }
}

void DrawList::Add(const TextLayout& layout, Vec2 origin, const Brush& brush) {
    if (!layout.IsEmpty() && LeavesMarks(brush)) {
        _items.push_back({TextItem{layout, origin}, brush});
    }
}

} // namespace engine
