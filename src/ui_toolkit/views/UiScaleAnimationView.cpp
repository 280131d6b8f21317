/*
 * Builds a tween from the recorded start scale, not the current one, so repeated plays don't
 * compound.
 */
#include "ui_toolkit/views/UiScaleAnimationView.h"

namespace game {

using namespace engine;

Tween UiScaleAnimationView::PlayInternal(bool forward) {
    const Vec3 scale = _startScale * (forward ? toMultiplier : fromMultiplier);
    return punch ? Tween::PunchScale(Object(), scale, duration) : Tween::Scale(Object(), scale, duration);
}

} // namespace game
