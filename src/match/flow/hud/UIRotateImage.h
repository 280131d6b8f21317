/*
 * Spins an object with a single looping tween, set up at the start.
 */
#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace game {

/// Turns its object clockwise, without end.
class UIRotateImage final : public engine::Component {
    static constexpr float DEGREES_A_SECOND = 100;

    void OnStart() override {
        // A turn takes 360 / 100 = 3.6 seconds; linear easing keeps the speed even where one loop
        // meets the next.
        engine::Tween::LocalRotate(Object(), {0, 0, -360}, 360 / DEGREES_A_SECOND)
            .Relative()
            .Eased(engine::Ease::Linear)
            .Loops(engine::FOREVER);
    }
};

} // namespace game
