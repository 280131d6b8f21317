/*
 * Slides a currency counter between two set places and counts its number up or down. `_value` is
 * the number on show, and every change to it goes through ShowValue.
 */
#include "liveops/seasonal_event/HudCurrencyView.h"

#include "engine/ui/Rect.h"
#include "engine/ui/WidgetTweens.h"

namespace game {

using namespace engine;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;
constexpr float COUNT_SECONDS = 0.5f;

} // namespace

void HudCurrencyView::Build() {
    Sized(SIZE.x, SIZE.y);
    _counter = theme::AddCounter(*this, "content", std::move(_iconSprite), "0").Fill();
    // Shows a value that was set before the counter existed.
    ShowValue(_value);
}

void HudCurrencyView::SetPositions(Vec2 in, Vec2 out) {
    _positionIn = in;
    _positionOut = out;
}

void HudCurrencyView::SetEnabled(bool isEnabled, bool instantly) {
    // Also drops the end of a slide away, which would hide a counter just enabled again.
    Tween::KillAll(Content().Object());
    if (isEnabled) {
        SetVisible(true);
        Content().SetAnchoredPosition(instantly ? _positionOut : _positionIn);
        if (!instantly) {
            ui::TweenAnchored(Content(), _positionOut, SLIDE_SECONDS).Eased(Ease::OutBack);
        }
    } else if (instantly) {
        Content().SetAnchoredPosition(_positionIn);
    } else {
        ui::TweenAnchored(Content(), _positionIn, SLIDE_SECONDS).OnComplete(this, [this] {
            SetVisible(false);
        });
    }
}

void HudCurrencyView::SetValue(int value, bool isAnimated) {
    if (isAnimated) {
        SetValueAnimated(value);
    } else {
        // A count still running would write over the new value.
        _valueTween.Kill();
        ShowValue(value);
    }
}

void HudCurrencyView::SetValueAnimated(int value) {
    _valueTween.Kill();
    // Starts from the number on show: a count to 100 cut off at 50 by a new value of 80 goes from
    // 50 to 80.
    _valueTween = Tween::Value(this, _value, value, COUNT_SECONDS, [this](int shown) { ShowValue(shown); });
}

void HudCurrencyView::ShowValue(int value) {
    _value = value;
    if (_counter) {
        _counter->SetValue(value);
    }
}

} // namespace game
