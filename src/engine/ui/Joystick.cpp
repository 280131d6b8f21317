#include "engine/ui/Joystick.h"

#include "engine/input/Input.h"

namespace engine::ui {
namespace {

/// As a share of the reach: a trembling finger does not steer.
constexpr float DEAD_ZONE = 0.06f;

} // namespace

void Joystick::Build() {
    Widget::Build();
    _base = Object().AddChild<Image>("base", _baseSprite).Hidden();
    _base->SetNativeSize();
    _knob = _base->Object().AddChild<Image>("knob", _knobSprite);
    _knob->SetNativeSize();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    _base->SetVisible(true);
    _base->GetRect().SetScreenPosition(event.position);
    _knob->At(0, 0);
}

void Joystick::OnDrag(const PointerEvent& event) {
    // Switched off and on again under one finger, it starts afresh.
    if (!IsHeld()) {
        OnPointerDown(event);
    }
    Rect& base = _base->GetRect();
    const Vec2 pull = base.ToLocal(event.position);
    const Vec2 push = Normalized(pull) * std::min(glm::length(pull), _reach);
    base.SetAnchoredPosition(base.AnchoredPosition() + pull - push);
    _knob->At(CENTER, push);
    Input::SetJoystick(glm::length(push) > DEAD_ZONE * _reach ? push / _reach : Vec2(0));
}

void Joystick::LetGo() {
    if (IsHeld()) {
        _base->SetVisible(false);
        Input::SetJoystick({0, 0});
    }
}

} // namespace engine::ui
