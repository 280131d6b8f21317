/*
 * Turns the calls of Placeable into anchors, pivot, size and position on the object's Rect. Every
 * path goes through GetRect, which finds or adds the Rect on first use and then keeps it.
 * PlaceStretched spreads an axis over the parent, while PlaceSized and PlaceAt bring it back to a
 * single anchor point.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Rect.h"

namespace engine::ui {
namespace {

/// Ties one axis to the span `low`..`high` of the parent.
void Anchor(Rect& rect, Axis axis, float low, float high, float pivot) {
    Placement placement = rect.GetPlacement();
    placement.anchorMin[axis] = low;
    placement.anchorMax[axis] = high;
    placement.pivot[axis] = pivot;
    rect.SetPlacement(placement);
}

} // namespace

Rect& Widget::GetRect() const {
    if (!_rect) {
        _rect = Object().GetOrAdd<Rect>();
    }
    return *_rect;
}

void Widget::BuildFitted() {
    // Looks with Get, because GetRect would add the Rect and so hide whether there was one. An
    // existing Rect keeps its own fitting.
    if (!Object().Get<Rect>()) {
        GetRect().SetFitsContent(HORIZONTAL, true);
        GetRect().SetFitsContent(VERTICAL, true);
    }
    GetRect().InvalidateLayout();
}

void Widget::PlaceAt(Vec2 anchor, Vec2 offset) {
    Rect& rect = GetRect();
    // Stretched both ways, neither axis would pass the test below, so both first get their present
    // size as a fixed one.
    if (rect.IsStretched(HORIZONTAL) && rect.IsStretched(VERTICAL)) {
        const Vec2 size = rect.Size();
        PlaceSized(HORIZONTAL, size.x);
        PlaceSized(VERTICAL, size.y);
    }
    Vec2 position = rect.AnchoredPosition();
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (!rect.IsStretched(axis)) {
            Anchor(rect, axis, anchor[axis], anchor[axis], anchor[axis]);
            position[axis] = offset[axis];
        }
    }
    rect.SetAnchoredPosition(position);
}

void Widget::PlaceSized(Axis axis, float size) {
    Rect& rect = GetRect();
    rect.SetFitsContent(axis, false);
    // An axis already held at one point keeps its anchor, so Sized after At does not undo At.
    if (rect.IsStretched(axis)) {
        Anchor(rect, axis, 0.5f, 0.5f, 0.5f);
    }
    rect.SetSize(axis, size);
}

void Widget::PlaceStretched(Axis axis, Insets insets) {
    Rect& rect = GetRect();
    rect.SetFitsContent(axis, false);
    Placement placement = rect.GetPlacement();
    placement.anchorMin[axis] = 0;
    placement.anchorMax[axis] = 1;
    placement.pivot[axis] = 0.5f;
    placement.sizeDelta[axis] = -insets.Total()[axis];
    // Insets of 10 low and 30 high give (10 - 30) / 2 = -10, which moves the centre towards the
    // low side.
    placement.position[axis] = (insets.low[axis] - insets.high[axis]) / 2;
    rect.SetPlacement(placement);
}

void Widget::PlaceFlexible(float share) {
    GetRect().SetFlex(share);
}

void Widget::PlaceFree() {
    GetRect().SetIgnoresLayout(true);
}

void Widget::PlaceBlocking() {
    GetRect().SetBlocksInput(true);
}

} // namespace engine::ui
