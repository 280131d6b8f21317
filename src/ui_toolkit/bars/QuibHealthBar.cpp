/*
 * Stacks four sliders in one circle and moves them through a single sequence. Set stops the
 * sequence and jumps to the final state, while Animate builds a new sequence in which each part
 * has its own delay, duration and easing. Both store the maximum before the label is written,
 * because ShowLabel reads it from the field.
 */
#include "ui_toolkit/bars/QuibHealthBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/WidgetTweens.h"
#include "ui_toolkit/theme/Texts.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

constexpr float RIM = 4;

float Share(int max, int current) {
    return InverseLerp(0, max, current);
}

} // namespace

void QuibHealthBar::Build() {
    Widget::Build();
    _inner = Object().AddChild<ui::Image>("inner", Sprite::Circle(theme::NAVY));
    // Later layers are drawn over earlier ones, so the red and the yellow show only where the
    // green has already withdrawn.
    _damage = AddLayer("damage", theme::RED.base);
    _highlightYellow = AddLayer("highlightYellow", theme::GOLD.light);
    _health = AddLayer("health", theme::GREEN.base);
    _highlightWhite = AddLayer("highlightWhite", WHITE);
    _highlightYellow->Graphic()->SetAlpha(0);
    _highlightWhite->Graphic()->SetAlpha(0);
    _label = _inner->Object().AddChild<ui::Label>("label", "", theme::OutlinedStyle(20)).Fill();
}

QuibSlider& QuibHealthBar::AddLayer(std::string name, Color color) {
    // Inside a frame of its own, because a slider takes over its rectangle's size.
    SceneObject& frame = _inner->Object().AddChild<ui::Rect>(std::move(name)).Fill(RIM);
    // The slider measures itself when it starts, because of the true passed here.
    return frame.AddChild<ui::Image>("fill", Sprite::Circle(color)).Object().Add<QuibSlider>(true);
}

void QuibHealthBar::Set(int max, int current) {
    Stop();
    // Stopping can leave the pop and the flashes halfway, so their resting values are put back by
    // hand.
    _inner->Object().SetLocalScale(1);
    _highlightYellow->Graphic()->SetAlpha(0);
    _highlightWhite->Graphic()->SetAlpha(0);
    _healthMax = max;
    // The white layer is left out, here and in Animate, so its flash covers the full bar whatever
    // the health.
    for (const auto& layer : {_health, _damage, _highlightYellow}) {
        layer->SetCurrentFill(Share(max, current));
    }
    ShowLabel(current);
}

void QuibHealthBar::Animate(int max, int current) {
    Stop();
    _sequence = Sequence(this);
    _healthMax = max;
    const float fill = Share(max, current);
    Insert(scaleSettings, Tween::Scale(*_inner, 1, scaleSettings.Duration).From(maxScale));
    Flash(*_highlightWhite, whiteStartAlpha, whiteHighlightSettings);
    Flash(*_highlightYellow, yellowStartAlpha, yellowHighlightSettings);
    Insert(healthSettings, _health->TweenFill(fill, healthSettings.Duration));
    Insert(healthSettings, Tween::Value(this, _healthValueUpdate, current, healthSettings.Duration,
                                        [this](int value) { ShowLabel(_healthValueUpdate = value); }));
    Insert(damageSettings, _damage->TweenFill(fill, damageSettings.Duration));
    Insert(damageSettings, _highlightYellow->TweenFill(fill, damageSettings.Duration));
}

void QuibHealthBar::Insert(const AnimationSettings& settings, const Tween& tween) {
    // The delay counts from the start of the sequence, not from the previous tween: a delay of 0.3
    // with a duration of 0.5 ends at 0.8.
    _sequence.Insert(settings.Delay, tween.Eased(settings.EaseType));
}

void QuibHealthBar::Flash(QuibSlider& layer, float alpha, const AnimationSettings& settings) {
    Insert(settings, ui::TweenAlpha(*layer.Graphic(), 0, settings.Duration).From(alpha));
}

void QuibHealthBar::ShowLabel(int value) {
    // The format is a field, known only at run time, so a malformed one throws here instead of
    // failing to compile. With "{0}/{1}", 30 of 50 reads 30/50.
    _label->SetText(fmt::format(fmt::runtime(labelFormat), value, _healthMax));
}

} // namespace game
