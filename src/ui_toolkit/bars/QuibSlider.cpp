/*
 * Turns a fill share into a rectangle's width, measured against the size that Init records, with
 * one edge held still by the pivot.
 */
#include "ui_toolkit/bars/QuibSlider.h"

namespace game {

using namespace engine;

namespace {

constexpr float SMALLEST_CHANGE = 0.01f;

} // namespace

void QuibSlider::OnStart() {
    if (_initOnStart) {
        Init();
    }
}

void QuibSlider::Init() {
    ui::Rect& rect = GetRect();
    _initialSizeDelta = rect.SizeDelta();
    _initialWidth = rect.Width();
    const Vec2 pivot = leftToRight ? ui::LEFT : ui::RIGHT;
    // Moving the pivot alone would shift the rectangle: with a size delta of 100, going from pivot
    // 0.5 to 0 needs x lowered by 50.
    rect.SetAnchoredX(rect.AnchoredPosition().x - _initialSizeDelta.x * (rect.Pivot().x - pivot.x));
    rect.SetPivot(pivot);
    SetCurrentFill(_fill);
}

void QuibSlider::SetCurrentFill(float fill) {
    _fill = fill;
    // A width of 200 at fill 0.25 takes 150 off the size delta.
    GetRect().SetSizeDelta({_initialSizeDelta.x - _initialWidth * (1 - fill), _initialSizeDelta.y});
}

Tween QuibSlider::TweenFill(float to, float seconds) {
    return Tween::To(
        this, [this] { return _fill; }, [this](float fill) { SetCurrentFill(fill); }, to, seconds);
}

void QuibSlider::SetFill(float value, bool animated) {
    if (std::abs(value - _lastFill) < SMALLEST_CHANGE) {
        return;
    }
    _lastFill = value;
    ClearTween();
    if (animated) {
        _tween = TweenFill(Clamp01(value), slideDuration).Eased(easeType);
    } else {
        SetCurrentFill(Clamp01(value));
    }
}

} // namespace game
