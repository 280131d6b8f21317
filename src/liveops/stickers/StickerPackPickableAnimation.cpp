#include "liveops/stickers/StickerPackPickableAnimation.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

void StickerPackPickableAnimation::OnStart() {
    SceneObject& object = Object();
    // Each turn carries on from where the last one ended, so the spin never jumps back.
    Tween::LocalRotate(object, Vec3(0, 360, 0), TURN_SECONDS)
        .Relative()
        .Eased(Ease::Linear)
        .Loops(FOREVER, Loop::Incremental);
    Tween::LocalMoveY(object, object.LocalPosition().y - BOB_DEPTH, BOB_SECONDS)
        .Eased(Ease::Linear)
        .Loops(FOREVER, Loop::Yoyo);
}

} // namespace game
