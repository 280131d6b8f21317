#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SingletonMB.h"
#include "engine/ui/Canvas.h"

namespace game {

/// A view that fades its whole object in and out, and takes taps only while it is fully in. It begins hidden.
class FadingView : public engine::ui::Widget {
public:
    engine::Signal<> OnHide;
    engine::Signal<> OnShow;
    engine::Signal<> OnTransitionFinished;

    float fadeInDuration = 0.3f;
    float fadeOutDuration = 0.3f;

    /// What it is, or is fading toward.
    bool IsVisible() const { return _visible; }
    /// Hides it at once.
    virtual void Init();
    virtual void Show();
    /// Raises OnHide even when it is hidden already.
    virtual void Hide();

protected:
    void OnCreate() override { Init(); }
    engine::ui::CanvasGroup& Group() const { return Object().GetOrAdd<engine::ui::CanvasGroup>(); }

private:
    void Transition(bool visible);
    void TakeInput(bool takes);

    bool _visible = false;
    engine::Tween _fade;
};

/// Base of a fading view that there is one of.
template <class T>
using View = engine::SingletonMB<T, FadingView>;

} // namespace game
