/*
 * Turns the hole's growth, given as a ratio, into the height, position or particle scale of a
 * skin's objects.
 */
#include "match/core/skins/SkinResizeListener.h"

#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

void SkinResizeTransform::OnSizeChanged(float ratio) {
    // Width is left to the hole. With the default sizes, a ratio of 0.5 gives a height of 21.
    Object().SetLocalScale({1, Lerp(_minSize, _maxSize, ratio), 1});
}

void SkinResizeThickness::OnSizeChanged(float ratio) {
    Object().SetLocalPosition(UP * Lerp(_minY, _maxY, ratio));
}

void SkinResizeParticle::OnSizeChanged(float ratio) {
    for (const ParticleEmitter* emitter : Object().GetAllInChildren<ParticleEmitter>(Search::All)) {
        emitter->Object().SetLocalScale(Lerp(_minSize, _maxSize, ratio));
    }
}

} // namespace game
