#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace game {

/// Each time it is enabled, its object starts a little small and wobbles to full size.
class QuibPanel : public engine::Component {
private:
    void OnEnable() override;
    void OnDestroy() override { _sizeTweenChain.Complete(); }

    engine::Sequence _sizeTweenChain;
};

} // namespace game
