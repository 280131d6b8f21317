#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Widget.h"

namespace game {

/// An entrance (forward) and an exit (backward) for the widget it is on. It takes the widget's state at the
/// first Play or Rewind as the one to arrive at.
class AbstractAnimationView : public engine::ui::Widget {
public:
    engine::Signal<AbstractAnimationView&> StartPlay;

    float duration = 0.1f;
    engine::Ease easeIn = engine::Ease::OutBack;
    engine::Ease easeOut = engine::Ease::InBack;
    /// The share of the duration after which a play counts as finished, so that the next can overlap it.
    float blockModifier = 0.8f;
    /// How much later than that its promise is resolved.
    float finishDelay = 0;

    /// A play under way jumps to its end, and its promise is resolved.
    engine::Promise Play(bool disableOnFinish, bool forward);
    /// Puts the widget where the entrance begins, and switches it on or off.
    void Rewind(bool active);

protected:
    virtual void InitializeInternal() {}
    virtual void RewindInternal() = 0;
    virtual engine::Tween PlayInternal(bool forward) = 0;

private:
    void OnUpdate() override;
    void Initialize();

    bool _initialized = false;
    bool _disableOnFinish = false;
    /// Only while it plays.
    std::optional<engine::Deadline> _playEnd;
    engine::Promise _finishPromise;
    engine::Tween _tween;
};

} // namespace game
