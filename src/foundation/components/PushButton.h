#pragma once

#include "engine/ui/Button.h"

namespace game {

/// Clicks when the pointer goes down on the button of its object, if that is interactable.
class PushSound : public engine::ui::Widget, public engine::ui::PressListener {
public:
    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    bool AcceptsInput() const override;
};

/// Also sinks the button's face for as long as it is held.
class PushButton : public PushSound {
public:
    explicit PushButton(engine::ui::Widget& face) : _face(face.GetRect()) {}

    /// Anchored positions of the face.
    engine::Vec2 upPosition{0, 16};
    engine::Vec2 downPosition{0, 9};

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent& /*event*/) override { Raise(); }

private:
    void OnEnable() override { Raise(); }
    void Raise() { _face->SetAnchoredPosition(upPosition); }

    engine::Ref<engine::ui::Rect> _face;
};

} // namespace game
