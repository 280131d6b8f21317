/*
 * Squeezes a transform under the pointer and brings it back to startScale, which the press
 * multiplies and both release and Rest restore. Init reads that scale afresh, so it must not run
 * during a squeeze, or the squeezed size becomes the resting one.
 */
#include "ui_toolkit/buttons/QuibPressable.h"

namespace game {

using namespace engine;

void QuibPressable::OnCreate() {
    if (!pressableTransform) {
        pressableTransform = GetRect();
    }
    startScale = pressableTransform->Object().LocalScale();
}

void QuibPressable::Init() {
    startScale = pressableTransform->Object().LocalScale();
    _quibEnabled = true;
}

void QuibPressable::OnPointerDown(const ui::PointerEvent& /*event*/) {
    ScaleTo(startScale * shrinkAnimScale, shrinkAnimDuration, Ease::Linear);
}

void QuibPressable::OnPointerUp(const ui::PointerEvent& /*event*/) {
    ScaleTo(startScale, returnAnimDuration, Ease::OutBounce);
}

void QuibPressable::ScaleTo(Vec3 scale, float seconds, Ease ease) {
    // Returns before the kill, so a tween already under way runs on.
    if (_quibButton && !(_quibButton->IsInteractable() && _quibEnabled)) {
        return;
    }
    _tween.Kill();
    if (_quibEnabled) {
        // Unscaled, since buttons are pressed while the game stands still.
        _tween =
            Sequence(this).Append(Tween::Scale(*pressableTransform, scale, seconds).Eased(ease)).Unscaled();
    }
}

void QuibPressable::Rest() {
    _tween.Kill();
    if (pressableTransform) {
        // Killing the tween leaves the scale wherever it was.
        pressableTransform->Object().SetLocalScale(startScale);
    }
}

} // namespace game
