#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

/// In screen pixels from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last event; as a drag begins, since the press.
    Vec2 delta{0};
};

/// A component with one of the interfaces below makes its object's rectangle take taps. Each kind of event
/// goes to the nearest object, from the one that was hit upward, that listens to that kind.
class InputListener {
public:
    /// One that does not still stops taps, and hears nothing but the end of a press or drag it has begun.
    virtual bool AcceptsInput() const { return true; }

protected:
    ~InputListener() = default;
};

class PressListener : public virtual InputListener {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the pointer is by then; also when another object's drag takes the pointer over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After OnPointerUp, when the pointer is still over the object and was not dragged.
    virtual void OnClick(const PointerEvent& /*event*/) {}

protected:
    ~PressListener() = default;
};

class DragListener : public virtual InputListener {
public:
    /// The pointer went down; it may never be dragged.
    virtual void OnDragPrepare(const PointerEvent& /*event*/) {}
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
    /// Whether a drag begins only once the pointer has clearly left where it went down.
    virtual bool UsesDragThreshold() const { return true; }
    /// Whether it takes over a pointer that went down before it appeared and that nothing else has.
    virtual bool AdoptsHeldPointer() const { return false; }

protected:
    ~DragListener() = default;
};

class WheelListener : public virtual InputListener {
public:
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelListener() = default;
};

} // namespace engine::ui
