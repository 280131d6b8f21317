/*
 * Turns a pointer position into a share of the track, and that into a clamped value which also
 * sets the anchors of the fill and the handle.
 */
#include "engine/ui/Slider.h"

namespace engine::ui {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) {
        Changed.Fire(_value);
    }
}

void Slider::SetValueSilently(float value) {
    // Rounds before clamping: in a range up to 2.5, 2.7 becomes 3 and then 2.5.
    _value = std::max(_min, std::min(_wholeNumbers ? std::nearbyint(value) : value, _max));
    if (_fill) {
        _fill->SetAnchors({0, 0}, {Share(), 1});
    }
    if (_handle) {
        _handle->SetAnchors({Share(), 0.5f}, {Share(), 0.5f});
    }
}

void Slider::SetParts(Rect* fill, Rect* handle) {
    _fill = fill;
    _handle = handle;
    SetValueSilently(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    // The handle's anchors are shares of its parent, so the pointer is measured there too.
    const Rect& track = _handle ? *_handle->Object().Parent()->Get<Rect>() : GetRect();
    const Area area = track.LocalArea();
    SetValue(Lerp(_min, _max, InverseLerp(area.min.x, area.max.x, track.ToLocal(event.position).x)));
}

} // namespace engine::ui
