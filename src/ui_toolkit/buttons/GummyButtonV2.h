#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace game {

/// A slight squeeze under the pointer, and a bounce back to scale 1. Both stop the target's other tweens.
class GummyButtonV2 : public engine::ui::Widget, public engine::ui::PressListener {
public:
    /// Without a target it squeezes its own object.
    explicit GummyButtonV2(engine::SceneObject* target = nullptr) : _target(target) {}

    float shrinkAnimDuration = 0.07f;
    float returnAnimDuration = 0.15f;

    void ClearTween();

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent& event) override;

private:
    engine::SceneObject& Target() const { return _target ? *_target : Object(); }

    engine::Ref<engine::SceneObject> _target;
};

} // namespace game
