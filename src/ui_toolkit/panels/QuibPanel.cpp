/*
 * Plays a panel's arrival as a chain of scale tweens from START_SCALE through the BOUNCES table,
 * whose last entry is full size.
 */
#include "ui_toolkit/panels/QuibPanel.h"

#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

namespace {

struct Bounce {
    float scale;
    Ease ease;
};

constexpr float START_SCALE = 0.8f;
// The first overshoot is 0.02 above full size; the next one upwards, 1.004, is a fifth of that.
constexpr float MAX_ANIM_SCALE = 1.02f;
constexpr int BOUNCE_NUMBER = 5;
constexpr float ANIM_DURATION = 0.5f;
/// Each swing to a side is a fifth of the one before it.
constexpr Bounce BOUNCES[] = {
    {MAX_ANIM_SCALE, Ease::OutSine}, {0.986f, Ease::InOutSine}, {1.004f, Ease::InOutSine},
    {0.9972f, Ease::InOutSine},      {1, Ease::OutSine},
};
// The total time is divided by BOUNCE_NUMBER, 0.5 / 5 = 0.1 seconds a bounce, so a table of
// another length would change how long the arrival lasts.
static_assert(std::size(BOUNCES) == BOUNCE_NUMBER);

} // namespace

void QuibPanel::TweenToScale() {
    _sizeTweenChain.Kill();
    Object().SetLocalScale({START_SCALE, START_SCALE, 0});
    _sizeTweenChain = Sequence(this);
    for (const Bounce& bounce : BOUNCES) {
        _sizeTweenChain.Append(
            Tween::Scale(Object(), bounce.scale, ANIM_DURATION / BOUNCE_NUMBER).Eased(bounce.ease));
    }
    _sizeTweenChain.Unscaled();
}

} // namespace game
