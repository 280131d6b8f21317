#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace engine::ui {

/// A stick that appears wherever its rectangle is pressed, trails a pointer that pulls past its rim, and
/// feeds Input's axes. Put it behind the other widgets.
class Joystick final : public Placeable<Joystick>, public PressListener, public DragListener {
public:
    /// `reach` is how many units the knob travels for a full push. The sprites keep their native sizes.
    explicit Joystick(float reach = 56, Sprite base = {}, Sprite knob = {})
        : _reach(reach), _baseSprite(std::move(base)), _knobSprite(std::move(knob)) {}

    bool IsHeld() const { return _base->Object().IsActiveSelf(); }

private:
    void Build() override;
    void OnDisable() override { LetGo(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& /*event*/) override { LetGo(); }
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    bool AdoptsHeldPointer() const override { return true; }
    void LetGo();

    float _reach;
    Sprite _baseSprite;
    Sprite _knobSprite;
    Ref<Image> _base;
    Ref<Image> _knob;
};

} // namespace engine::ui
