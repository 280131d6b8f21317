/*
 * Chains views by letting each one's promise start the next, until the index leaves the list and
 * the whole promise resolves.
 */
#include "ui_toolkit/views/AnimationSequenceController.h"

#include "engine/core/Collections.h"

namespace game {

using namespace engine;

Promise AnimationSequenceController::Play(Views views) {
    _sequence = std::move(views);
    return Play(true);
}

Promise AnimationSequenceController::Play(bool forward) {
    _run.Revoke();
    Promise finished;
    // Swapped in before PlayFrom, which resolves it at once if the list is empty.
    const Promise interrupted = std::exchange(_playPromise, finished);
    if (forward) {
        Rewind();
    }
    PlayFrom(forward ? 0 : CountOf(_sequence) - 1, forward);
    interrupted.Resolve();
    return finished;
}

void AnimationSequenceController::PlayFrom(int index, bool forward) {
    if (index < 0 || index >= CountOf(_sequence)) {
        _playPromise.Resolve();
        return;
    }
    // An empty reference counts as already played, so the chain passes over it. Backward through
    // three views the index runs 2, 1, 0 and ends at -1.
    const Promise played = _sequence[index] ? _sequence[index]->Play(false, forward) : Promise::Resolved();
    played.Then(_run, [this, index, forward] { PlayFrom(index + (forward ? 1 : -1), forward); });
}

void AnimationSequenceController::Rewind() {
    for (const auto& view : _sequence) {
        if (view) {
            view->Rewind(false);
        }
    }
}

} // namespace game
