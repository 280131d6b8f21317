/*
 * Moves its object through an endless cycle of scale, turn and anchored height: a single routine
 * launches tweens and waits out their lengths. OnStart records the resting height and starts the
 * first cycle; a later enable resets the object and begins again.
 */
#include "liveops/stickers/IconAnimation.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetTweens.h"

namespace game {

using namespace engine;

namespace {

/// Seconds of rest before each squash.
constexpr float REST_SECONDS = 5;
constexpr float SQUASH_SECONDS = 0.5f;
constexpr float STRETCH_SECONDS = 0.25f;
// As long as the stretch and the settling together (0.25 + 0.25), so the icon reaches its top as
// its scale returns to 1.
constexpr float RISE_SECONDS = 0.5f;
constexpr float SETTLE_SECONDS = 0.25f;
constexpr float WOBBLE_SECONDS = 0.5f;
constexpr float WOBBLE_DEGREES = 20;
constexpr float DROP_SECONDS = 0.2f;

} // namespace

void IconAnimation::OnStart() {
    _startY = Object().Get<ui::Rect>()->AnchoredPosition().y;
    _started = true;
    OnEnable();
}

void IconAnimation::OnEnable() {
    // Until OnStart has read the resting height, the reset below would move the icon to 0.
    if (!_started) {
        return;
    }
    // Stopping the routine does not stop the tweens it launched; one still running would write
    // over this reset.
    Tween::KillAll(Object());
    Object().Get<ui::Rect>()->SetAnchoredY(_startY);
    Object().SetLocalScale(1);
    Object().SetLocalRotation(Quat(1, 0, 0, 0));
    _cycle.Stop();
    _cycle = StartRoutine(Cycle());
}

void IconAnimation::OnDisable() {
    _cycle.Stop();
}

Routine IconAnimation::Cycle() {
    SceneObject& icon = Object();
    ui::Rect& rect = *icon.Get<ui::Rect>();
    for (;;) {
        co_await Seconds(REST_SECONDS);
        Tween::Scale(icon, _preScale, SQUASH_SECONDS);
        co_await Seconds(SQUASH_SECONDS);
        Tween::Scale(icon, _postScale, STRETCH_SECONDS);
        ui::TweenAnchoredY(rect, _startY + _jumpHeight, RISE_SECONDS).Eased(Ease::OutQuad);
        co_await Seconds(STRETCH_SECONDS);
        Tween::Scale(icon, 1, SETTLE_SECONDS);
        co_await Seconds(SETTLE_SECONDS);
        Tween::PunchRotation(icon, {0, 0, WOBBLE_DEGREES}, WOBBLE_SECONDS, 10, 1);
        co_await Seconds(WOBBLE_SECONDS);
        ui::TweenAnchoredY(rect, _startY, DROP_SECONDS).Eased(Ease::InQuad);
        co_await Seconds(DROP_SECONDS);
    }
}

} // namespace game
