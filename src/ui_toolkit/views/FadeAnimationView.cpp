/*
 * Fades one target, chosen once at initialization, between two shares of the alpha it had then;
 * with no target it does nothing.
 */
#include "ui_toolkit/views/FadeAnimationView.h"

#include "engine/ui/WidgetTweens.h"

namespace game {

using namespace engine;

void FadeAnimationView::InitializeInternal() {
    // A graphic wins, and the group is then not even looked up.
    if (const auto* graphic = _graphic.Initialize(Object())) {
        _startValue = graphic->GetColor();
    } else if (const auto* group = _group.Initialize(Object())) {
        _startValue.a = group->Alpha();
    }
}

void FadeAnimationView::RewindInternal() {
    if (auto* graphic = _graphic.Value()) {
        graphic->SetColor(_startValue.WithAlpha(_startValue.a * from));
    } else if (auto* group = _group.Value()) {
        group->SetAlpha(_startValue.a * from);
    }
}

Tween FadeAnimationView::PlayInternal(bool forward) {
    // With a first alpha of 0.8 and the default factors, forward ends at 0.8 and backward at 0.
    const float alpha = _startValue.a * (forward ? to : from);
    if (auto* graphic = _graphic.Value()) {
        return ui::TweenAlpha(*graphic, alpha, duration);
    }
    return _group.Value() ? ui::TweenAlpha(*_group.Value(), alpha, duration) : Tween();
}

} // namespace game
