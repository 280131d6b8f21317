/*
 * Fades a canvas group that covers the object, and shows the content child apart from it. The
 * plain fades run as tweens and switch the content; the async ones step the alpha by hand in a
 * routine and do not. TurnOn and TurnOff set both at once, with a signal of their own.
 */
#include "ui_toolkit/panels/QuibLoadingPanel.h"

#include "engine/ui/WidgetTweens.h"

namespace game {

using namespace engine;

void QuibLoadingPanel::Build() {
    _fadeContent = Object().Add<ui::CanvasGroup>().Blocking();
    _content = Object().AddChild<ui::Rect>("content");
}

void QuibLoadingPanel::SetShown(bool shown) {
    _fadeContent->SetAlpha(shown ? 1 : 0);
    _content->SetVisible(shown);
}

void QuibLoadingPanel::FadeIn() {
    ui::TweenAlpha(*_fadeContent, 1, fadeInSettings.duration)
        .Eased(fadeInSettings.easeType)
        .OnComplete(this, [this] {
            // The content waits for the end of the fade, while FadeOut hides it before the cover
            // starts to thin.
            _content->SetVisible(true);
            FadeInComplete.Fire(*this);
        });
    FadeInStart.Fire(*this);
}

void QuibLoadingPanel::FadeOut() {
    _content->SetVisible(false);
    ui::TweenAlpha(*_fadeContent, 0, fadeOutSettings.duration)
        .Eased(fadeOutSettings.easeType)
        .OnComplete(this, [this] { FadeOutComplete.Fire(*this); });
    FadeOutStart.Fire(*this);
}

Routine QuibLoadingPanel::FadeInAsync() {
    return FadeAsync(fadeInSettings, true);
}

Routine QuibLoadingPanel::FadeOutAsync() {
    return FadeAsync(fadeOutSettings, false);
}

// The settings come by value, so changing the panel's fields during a fade does not affect the one
// under way.
Routine QuibLoadingPanel::FadeAsync(AnimationSettings settings, bool in) {
    // Whoever runs this routine may outlive the panel.
    const Ref<QuibLoadingPanel> self = this;
    (in ? FadeInStart : FadeOutStart).Fire(*this);
    // The ref is tested again after each wait, before any member is touched, because the panel may
    // be destroyed while the routine sleeps.
    for (float elapsed = 0; self && elapsed < settings.duration;) {
        // Time is added before the alpha is set, so the first step already moves: with a duration
        // of 0.5 and a frame of 0.1 it evaluates the ease at 0.2.
        elapsed += Time::UnscaledDelta();
        const float share = Evaluate(settings.easeType, elapsed / settings.duration, 0);
        _fadeContent->SetAlpha(in ? share : 1 - share);
        co_await NextFrame();
    }
    // This comes a frame after the last alpha was set. A panel destroyed meanwhile raises no
    // complete signal.
    if (self) {
        (in ? FadeInComplete : FadeOutComplete).Fire(*this);
    }
}

void QuibLoadingPanel::TurnOn() {
    SetShown(true);
    TurnOnComplete.Fire(*this);
}

void QuibLoadingPanel::TurnOff() {
    SetShown(false);
    TurnOffComplete.Fire(*this);
}

} // namespace game
