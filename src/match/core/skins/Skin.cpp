#include "match/core/skins/Skin.h"

#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

namespace game {

using engine::ParticleEmitter;

void Skin::SetSize(float ratio) {
    for (SkinResizeListener* listener : Object().GetAllInChildren<SkinResizeListener>()) {
        listener->OnSizeChanged(ratio);
    }
    _currentSize = ratio;
}

void Skin::PlayFX() {
    std::ranges::for_each(Object().GetAllInChildren<ParticleEmitter>(), &ParticleEmitter::Play);
}

void Skin::StopFX() {
    std::ranges::for_each(Object().GetAllInChildren<ParticleEmitter>(), &ParticleEmitter::Stop);
}

} // namespace game
