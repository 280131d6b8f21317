/*
 * Works out where a rectangle lies from its placement and a frame: its slot if it has one, else
 * its parent's own area. Refresh does the sum, writes the object's local position and, when the
 * area changed, goes on to the children through Resized. A move of the object from outside shows
 * as the difference between its local position and _placedAt, so storing a new position means
 * resetting _placedAt before Refresh. Content is measured later, from a queue in Canvases, and
 * getters that depend on sizes call Canvases::Settle before they read.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Canvases.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

void Rect::Build() {
    // The object's present pose becomes the anchored position, and _placedAt must match it, or
    // Refresh would add the pose a second time.
    _placedAt = Object().LocalPosition();
    _placement.position = _placedAt;
    FindParent();
    Refresh();
}

void Rect::FindParent() {
    // A plain object between two rectangles gets one that fills its parent.
    SceneObject* parent = Object().Parent();
    _parent = parent && parent->GetInParents<Rect>() ? &parent->GetOrAdd<Rect>() : nullptr;
    InvalidateParentLayout();
}

void Rect::OnParentChanged() {
    const Ref<Rect> before = _parent;
    // Queues the old parent while _parent still names it; FindParent then queues the new one.
    InvalidateParentLayout();
    FindParent();
    if (_parent == before) {
        return;
    }
    // The object keeps the pose that it was moved with, except where the new parent has the say.
    const Vec2 local = _placedAt = Object().LocalPosition();
    const bool isLaidOut = _parent && _parent->Object().Get<LayoutGroup>() && !_ignoresLayout;
    SetSlot(std::nullopt);
    const glm::bvec2 stretched(IsStretched(HORIZONTAL), IsStretched(VERTICAL));
    // SetSlot has refreshed under the new parent and moved _placedAt. With a position of 10, a
    // local position of 50 and a new _placedAt of 30, this gives 30, which puts the object back at
    // 50. A stretched axis keeps its position relative to the anchors instead.
    const Vec2 position = isLaidOut ? Vec2(0) : _placement.position + local - _placedAt;
    SetAnchoredPosition(glm::mix(position, _placement.position, stretched));
}

void Rect::CopyTo(SceneObject& clone) const {
    Rect& copy = clone.GetOrAdd<Rect>();
    copy._fits = _fits;
    copy._minSize = _minSize;
    copy._flex = _flex;
    copy._ignoresLayout = _ignoresLayout;
    copy._blocksInput = _blocksInput;
    copy.SetPlacement(GetPlacement());
}

Placement Rect::GetPlacement() const {
    Placement placement = _placement;
    placement.position = AnchoredPosition();
    return placement;
}

void Rect::SetPlacement(const Placement& placement) {
    _placement = placement;
    _placedAt = Object().LocalPosition();
    Refresh();
    InvalidateParentLayout();
}

Vec2 Rect::AnchoredPosition() const {
    return _placement.position + (Vec2(Object().LocalPosition()) - _placedAt);
}

void Rect::SetAnchoredPosition(Vec2 position) {
    _placement.position = position;
    _placedAt = Object().LocalPosition();
    Refresh();
}

void Rect::SetPivot(Vec2 pivot) {
    Placement placement = GetPlacement();
    placement.pivot = pivot;
    SetPlacement(placement);
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    Placement placement = GetPlacement();
    placement.anchorMin = min;
    placement.anchorMax = max;
    SetPlacement(placement);
}

Vec2 Rect::SizeDelta() const {
    Canvases::Settle();
    return _placement.sizeDelta;
}

void Rect::SetSizeDelta(Vec2 sizeDelta) {
    // UpdateLayout calls this for a fitted axis on each pass, so an unchanged size must not queue
    // the parent again.
    if (std::exchange(_placement.sizeDelta, sizeDelta) != sizeDelta) {
        Refresh();
        InvalidateParentLayout();
    }
}

Insets Rect::GetInsets() const {
    // For insets of 10 on the left and 30 on the right with a pivot of 0.5, SetInsets stores a
    // sizeDelta of -40 and a position of -10; here low is -10 + 20 = 10 and high is 40 - 10 = 30.
    const Vec2 low = AnchoredPosition() - SizeDelta() * Pivot();
    const Vec2 high = -SizeDelta() - low;
    return {low.x, high.y, high.x, low.y};
}

void Rect::SetInsets(Insets insets) {
    _placement.sizeDelta = -insets.Total();
    SetAnchoredPosition(insets.low - insets.Total() * Pivot());
}

Vec2 Rect::Size() const {
    Canvases::Settle();
    return _size;
}

void Rect::SetSize(Axis axis, float size) {
    // The distance between the anchors: a size of 180 with a sizeDelta of -20 means 200, so asking
    // for 150 stores -50.
    const float anchorSpan = IsStretched(axis) ? Size()[axis] - _placement.sizeDelta[axis] : 0;
    Vec2 sizeDelta = _placement.sizeDelta;
    sizeDelta[axis] = size - anchorSpan;
    SetSizeDelta(sizeDelta);
}

void Rect::SetSize(Vec2 size) {
    SetSize(HORIZONTAL, size.x);
    SetSize(VERTICAL, size.y);
}

Area Rect::LocalArea() const {
    Canvases::Settle();
    return OwnArea();
}

Vec2 Rect::ScreenPosition() const {
    return ToScreen({0, 0});
}

void Rect::SetScreenPosition(Vec2 position) {
    Canvases::Settle();
    Object().SetPosition(Vec3(position, 0));
}

Area Rect::ScreenArea() const {
    const Area area = LocalArea();
    const Bounds bounds = Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(Object().WorldMatrix());
    return {bounds.min, bounds.max};
}

Area Rect::ShownArea() const {
    Area shown = ScreenArea();
    for (const Rect* part : Object().GetAllInChildren<Rect>()) {
        if (const Area area = part->ScreenArea(); !area.IsEmpty()) {
            shown = shown.IsEmpty() ? area : shown.United(area);
        }
    }
    return shown;
}

Vec2 Rect::ToScreen(Vec2 localPoint) const {
    Canvases::Settle();
    return Object().ToWorld(Vec3(localPoint, 0));
}

Vec2 Rect::ToLocal(Vec2 screenPoint) const {
    Canvases::Settle();
    return Object().ToLocal(Vec3(screenPoint, 0));
}

bool Rect::Contains(Vec2 screenPoint) const {
    const Area bounds = ScreenArea();
    // The empty check comes first, as ToLocal can't undo a scale of zero. The last test is for a
    // turned rectangle, whose upright bounds hold points outside it.
    return !bounds.IsEmpty() && bounds.Contains(screenPoint) && OwnArea().Contains(ToLocal(screenPoint));
}

void Rect::SetFitsContent(Axis axis, bool fits) {
    _fits[axis] = fits;
    if (fits && IsStretched(axis)) {
        _placement.anchorMin[axis] = _placement.anchorMax[axis] = _placement.pivot[axis];
        InvalidateParentLayout();
    }
    InvalidateLayout();
}

void Rect::SetMinSize(Vec2 size) {
    _minSize = size;
    InvalidateLayout();
    InvalidateParentLayout();
}

void Rect::SetFlex(float share) {
    _flex = share;
    InvalidateParentLayout();
}

void Rect::SetIgnoresLayout(bool ignores) {
    _ignoresLayout = ignores;
    if (ignores) {
        SetSlot(std::nullopt);
    }
    InvalidateParentLayout();
}

void Rect::SetSlot(std::optional<Slot> slot) {
    _slot = slot;
    Refresh();
}

void Rect::Refresh() {
    // Takes in a move from outside before _placedAt is overwritten below.
    _placement.position = AnchoredPosition();
    const Area frame = _slot ? _slot->area : _parent ? _parent->OwnArea() : Area{};
    Area anchors{frame.At(_placement.anchorMin), frame.At(_placement.anchorMax)};
    Vec2 size = anchors.Size() + _placement.sizeDelta;
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (_slot && _slot->filled[axis]) {
            anchors.min[axis] = frame.min[axis];
            anchors.max[axis] = frame.max[axis];
            // Without stretching, sizeDelta is the rectangle's whole size, so adding it to the
            // slot's would count two sizes.
            size[axis] = frame.Size()[axis] + (IsStretched(axis) ? _placement.sizeDelta[axis] : 0);
        }
    }
    _size = size;
    _placedAt = anchors.At(_placement.pivot) + _placement.position;
    Object().SetLocalPosition(Vec3(_placedAt, Object().LocalPosition().z));
    // Compares areas, not sizes: a new pivot shifts the area in the object's own space, and the
    // children are placed in that.
    if (std::exchange(_areaSeenByChildren, OwnArea()) != OwnArea()) {
        Resized();
    }
}

void Rect::Resized() {
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (Rect* child = Object().Child(i).Get<Rect>()) {
            child->_parent = this;
            child->Refresh();
        }
    }
    InvalidateLayout();
    InvalidateParentLayout();
}

void Rect::InvalidateLayout() {
    if (!std::exchange(_layoutPending, true)) {
        Canvases::Get()._pendingLayouts.emplace_back(this);
    }
}

void Rect::InvalidateParentLayout() {
    if (_parent) {
        _parent->InvalidateLayout();
    }
}

void Rect::UpdateLayout() {
    // Cleared first, so a change made while measuring or arranging queues another pass.
    _layoutPending = false;
    Content* content = Object().Get<Content>();
    if (!content) {
        return;
    }
    for (const Axis axis : {HORIZONTAL, VERTICAL}) {
        if (_fits[axis]) {
            Vec2 sizeDelta = _placement.sizeDelta;
            // The horizontal round has already refreshed _size.x, on which the height may depend.
            const std::optional width = axis == VERTICAL ? std::optional(_size.x) : std::nullopt;
            sizeDelta[axis] = std::max(content->Measure(width)[axis], _minSize[axis]);
            SetSizeDelta(sizeDelta);
        }
    }
    content->Arrange();
}

} // namespace engine::ui
