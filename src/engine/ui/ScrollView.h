#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

/// A masked window on a larger child, "content", which is dragged, thrown and wheeled, and springs back from
/// past its ends. Give the content a size, or a layout group, and put the widgets in it.
class ScrollView : public Placeable<ScrollView>, public DragListener, public WheelListener {
public:
    /// The content starts at the top or the left, and is as wide or as tall as the view.
    explicit ScrollView(Axis axis = VERTICAL) : _axis(axis) { _scrolls[axis] = true; }

    /// Raised whenever the view moves its content.
    Signal<> Scrolled;

    Rect& GetContent() const { return *_content; }
    Axis MainAxis() const { return _axis; }
    bool Scrolls(Axis axis) const { return _scrolls[axis]; }
    void SetScrolls(Axis axis, bool scrolls) { _scrolls[axis] = scrolls; }
    void SetElastic(bool elastic) { _elastic = elastic; }
    void SetInertia(bool inertia) { _inertia = inertia; }

    /// How many units of content lie left of, and above, the view.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    Vec2 MaxOffset() const;
    /// 0 at the left or the bottom, 1 at the right or the top. Setting it stops a throw.
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);
    bool IsDragging() const { return _dragging; }
    void StopMovement() { _velocity = {0, 0}; }

    void OnDragPrepare(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void Build() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    float Coast(Axis axis, float offset, float seconds);

    Axis _axis;
    std::array<bool, 2> _scrolls{};
    bool _elastic = true;
    bool _inertia = true;
    Ref<Rect> _content;

    bool _dragging = false;
    Vec2 _grabPoint{0};
    Vec2 _grabOffset{0};
    Vec2 _lastOffset{0};
    /// Of the offset, in units a second.
    Vec2 _velocity{0};
};

} // namespace engine::ui
