#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Graphic.h"

namespace game {

/// Shows a value from 0 to 1 by the width of its own rectangle.
class QuibSlider : public engine::ui::Widget {
public:
    explicit QuibSlider(bool initOnStart = false) : _initOnStart(initOnStart) {}

    bool leftToRight = true;
    float slideDuration = 0.7f;
    engine::Ease easeType = engine::Ease::OutCirc;

    /// Takes the present width as the full one.
    void Init();
    /// Ignored when it is within 0.01 of the value last asked for here.
    void SetFill(float value, bool animated = false);
    void SetAnimatedFill(float value) { SetFill(value, true); }
    void ClearTween() { _tween.Kill(); }

    float CurrentFill() const { return _fill; }
    /// Neither clamped nor ever ignored.
    void SetCurrentFill(float fill);
    engine::Tween TweenFill(float to, float seconds);
    engine::ui::Graphic* Graphic() const { return Object().Get<engine::ui::Graphic>(); }

private:
    void OnStart() override;

    bool _initOnStart;
    float _fill = 1;
    float _lastFill = -1000;
    engine::Vec2 _initialSizeDelta{0};
    float _initialWidth = 0;
    engine::Tween _tween;
};

} // namespace game
