/*
 * Walks an object and its descendants to join their models' boxes or to switch their particle
 * emitters.
 */
#include "engine/render/Subtree.h"

#include "engine/render/ModelRenderer.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace engine {

std::optional<Bounds> CalculateBounds(SceneObject& root) {
    std::optional<Bounds> bounds;
    for (const ModelRenderer* renderer : root.GetAllInChildren<ModelRenderer>()) {
        // The first box starts the union, since an empty one would stretch the result to the
        // origin.
        bounds = bounds ? bounds->United(renderer->WorldBounds()) : renderer->WorldBounds();
    }
    return bounds;
}

void ToggleEmissionRecursive(SceneObject& root, bool enabled) {
    for (ParticleEmitter* emitter : root.GetAllInChildren<ParticleEmitter>(Search::All)) {
        // Emitters already in the wanted state get no second Play or Stop.
        if (emitter->IsPlaying() != enabled) {
            enabled ? emitter->Play() : emitter->Stop();
        }
    }
}

} // namespace engine
