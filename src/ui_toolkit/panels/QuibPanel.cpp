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
constexpr float ANIM_DURATION = 0.5f;
constexpr Bounce BOUNCES[] = {
    {1.02f, Ease::OutSine},     {0.986f, Ease::InOutSine}, {1.004f, Ease::InOutSine},
    {0.9972f, Ease::InOutSine}, {1, Ease::OutSine},
};

} // namespace

void QuibPanel::OnEnable() {
    _sizeTweenChain.Kill();
    Object().SetLocalScale({START_SCALE, START_SCALE, 0});
    _sizeTweenChain = Sequence(this);
    for (const Bounce& bounce : BOUNCES) {
        _sizeTweenChain.Append(
            Tween::Scale(Object(), bounce.scale, ANIM_DURATION / std::size(BOUNCES)).Eased(bounce.ease));
    }
}

} // namespace game
