/*
 * Passes size changes and particle commands on to the components below the skin, which it searches
 * for once per kind and then keeps.
 */
#include "match/core/skins/Skin.h"

#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "match/core/skins/SkinResizeListener.h"

namespace game {

using namespace engine;

template <class T>
const std::vector<Ref<T>>& Skin::All(Found<T>& found) {
    // A component added after the first call for its kind is not found, so the skin must be
    // complete by then.
    if (!found) {
        const std::vector<T*> all = Object().GetAllInChildren<T>(Search::All);
        found.emplace(all.begin(), all.end());
    }
    return *found;
}

void Skin::SetSize(float ratio) {
    for (const auto& listener : All(_resizeListeners)) {
        listener->OnSizeChanged(ratio);
    }
    _currentSize = ratio;
}

void Skin::PlayFX() {
    for (const auto& emitter : All(_particles)) {
        emitter->Play();
    }
}

void Skin::StopFX() {
    for (const auto& emitter : All(_particles)) {
        emitter->Stop();
    }
}

} // namespace game
