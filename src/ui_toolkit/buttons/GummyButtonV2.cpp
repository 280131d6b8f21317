/*
 * Answers press and release with a scale tween on the target, clearing the running one first so
 * that two never pull at the same scale.
 */
#include "ui_toolkit/buttons/GummyButtonV2.h"

#include "engine/motion/Tween.h"

namespace game {

using namespace engine;

namespace {

constexpr float PRESSED_SCALE = 0.95f;

} // namespace

void GummyButtonV2::ClearTween() {
    Tween::KillAll(Target());
}

void GummyButtonV2::OnPointerDown(const ui::PointerEvent& /*event*/) {
    // A quick second press can arrive during the bounce.
    ClearTween();
    Tween::Scale(Target(), PRESSED_SCALE, shrinkAnimDuration).Eased(Ease::Linear);
}

void GummyButtonV2::OnPointerUp(const ui::PointerEvent& /*event*/) {
    ClearTween();
    Tween::Scale(Target(), 1, returnAnimDuration).Eased(Ease::OutBounce);
}

} // namespace game
