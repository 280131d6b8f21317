#pragma once

#include "ui_toolkit/views/AbstractAnimationView.h"

namespace game {

/// Plays views one after another.
class AnimationSequenceController : public engine::Component {
public:
    using Views = std::vector<engine::Ref<AbstractAnimationView>>;

    explicit AnimationSequenceController(Views sequence = {}) : _sequence(std::move(sequence)) {}

    /// Forward rewinds first; backward starts with the last view, from where it stands. A play under way is
    /// given up, and its promise resolved.
    engine::Promise Play(bool forward);
    engine::Promise Play(Views views);
    /// Leaves every view switched off.
    void Rewind();

private:
    void PlayFrom(int index, bool forward);

    Views _sequence;
    engine::Promise _playPromise;
    /// Owns the step that the present play is waiting for.
    engine::Tracked _run;
};

} // namespace game
