#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace game {

/// Each time it is enabled, its object starts a little small and wobbles to full size. It runs on real time,
/// so that a panel over a paused game arrives too.
class QuibPanel : public engine::Component {
public:
    /// The arrival, again from the start; for a panel that is on show already.
    void TweenToScale();
    /// Calls off an arrival under way where it stands, for whatever takes the panel away.
    void Stop() { _sizeTweenChain.Kill(); }

private:
    void OnEnable() override { TweenToScale(); }
    void OnDestroy() override { _sizeTweenChain.Complete(); }

    engine::Sequence _sizeTweenChain;
};

} // namespace game
