/*
 * Play starts the subclass's tween and a separate deadline, and OnUpdate ends the play when that
 * deadline passes, whether or not the tween is done.
 */
#include "ui_toolkit/views/AbstractAnimationView.h"

namespace game {

using namespace engine;

void AbstractAnimationView::Initialize() {
    if (!std::exchange(_initialized, true)) {
        InitializeInternal();
    }
}

void AbstractAnimationView::Rewind(bool active) {
    Initialize();
    _tween.Kill();
    SetVisible(active);
    RewindInternal();
}

Promise AbstractAnimationView::Play(bool disableOnFinish, bool forward) {
    Initialize();
    SetVisible(true);
    _disableOnFinish = disableOnFinish;
    const Promise finished;
    const Promise interrupted = std::exchange(_finishPromise, finished);
    _tween.Complete();
    _tween = PlayInternal(forward).Eased(forward ? easeIn : easeOut);
    // By default 0.1 * 0.8 = 0.08 seconds, so the tween's last fifth can overlap the next play.
    _playEnd.emplace(duration * blockModifier, TimeBase::Scaled);
    StartPlay.Fire(*this);
    // Resolved last, so that a listener finds the new play fully set up.
    interrupted.Resolve();
    return finished.Duration(finishDelay, true);
}

void AbstractAnimationView::OnUpdate() {
    if (_playEnd && _playEnd->HasPassed()) {
        // Cleared before resolving, because a listener may call Play again and set a new deadline.
        _playEnd.reset();
        if (_disableOnFinish) {
            SetVisible(false);
        }
        _finishPromise.Resolve();
    }
}

} // namespace game
