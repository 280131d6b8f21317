#pragma once

#include "engine/ui/Button.h"

namespace engine::ui {

/// A value chosen by pressing or dragging along its width.
class Slider : public Placeable<Slider, Control>, public DragListener {
public:
    explicit Slider(float min = 0, float max = 1) : _min(min), _max(max), _value(min) {}

    Signal<float> Changed;

    float Value() const { return _value; }
    /// Clamped to the range. Raises Changed if it differs.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// The value as a share of the range.
    float Share() const { return InverseLerp(_min, _max, _value); }
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetWholeNumbers(bool whole) { _wholeNumbers = whole; }
    /// The looks: `fill` reaches from its parent's left edge to the value, `handle` sits on it.
    void SetParts(Rect* fill, Rect* handle);

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    float _min;
    float _max;
    float _value;
    bool _wholeNumbers = false;
    Ref<Rect> _fill;
    Ref<Rect> _handle;
};

} // namespace engine::ui
