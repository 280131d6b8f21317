#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"

namespace game {

/// Shrinks a little under the pointer and bounces back when let go.
class QuibPressable : public engine::ui::Widget, public engine::ui::PressListener {
public:
    /// `part` is what shrinks, when that is not to be its own object, whose scale others animate.
    explicit QuibPressable(engine::ui::Rect* part = nullptr) : pressableTransform(part) {}

    float shrinkAnimDuration = 0.07f;
    float shrinkAnimScale = 0.91f;
    float returnAnimDuration = 0.15f;

    /// False until it has started.
    bool QuibEnabled() const { return _quibEnabled; }
    void SetQuibEnabled(bool enabled) { _quibEnabled = enabled; }

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent& event) override;
    bool AcceptsInput() const override { return !_quibButton || _quibButton->IsInteractable(); }

protected:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnDisable() override { Rest(); }
    void OnDestroy() override { Rest(); }

    virtual void Init();
    /// There is then no press feel while that button is switched off.
    void SetQuibButton(engine::ui::Button* button) { _quibButton = button; }

    engine::Ref<engine::ui::Rect> pressableTransform;
    engine::Vec3 startScale{1};

private:
    void ScaleTo(engine::Vec3 scale, float seconds, engine::Ease ease);
    void Rest();

    engine::Ref<engine::ui::Button> _quibButton;
    engine::Tween _tween;
    bool _quibEnabled = false;
};

} // namespace game
