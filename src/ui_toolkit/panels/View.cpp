/*
 * Shows and hides a view by fading its group, which takes input only once it has fully faded in.
 * Init puts it in the hidden state without a signal.
 */
#include "ui_toolkit/panels/View.h"

#include "engine/ui/WidgetTweens.h"

namespace game {

using engine::Ease;

void FadingView::Init() {
    _fade.Kill();
    _visible = false;
    Group().SetAlpha(0);
    TakeInput(false);
}

void FadingView::Show() {
    Transition(true);
    OnShow.Fire();
}

void FadingView::Hide() {
    // Hiding a hidden view starts no fade, so OnHide fires but OnTransitionFinished does not
    // follow from it.
    if (_visible) {
        Transition(false);
    }
    OnHide.Fire();
}

void FadingView::Transition(bool visible) {
    _visible = visible;
    TakeInput(false);
    _fade.Kill();
    _fade = engine::ui::TweenAlpha(Group(), visible ? 1 : 0, visible ? fadeInDuration : fadeOutDuration);
    // The fade starts from a fixed end, so showing a view that is half faded out begins again from
    // 0.
    _fade.From(visible ? 0 : 1).Eased(Ease::Linear).OnComplete(this, [this] {
        TakeInput(_visible);
        OnTransitionFinished.Fire();
    });
}

void FadingView::TakeInput(bool takes) {
    Group().SetInteractable(takes);
    Group().SetBlocksInput(takes);
}

} // namespace game
