/*
 * Keeps two sets of renderers, the object's own and those of a tinted clone, and shows one set at
 * a time. Init fills both lists, and SetTransparent swaps them only when the state changes.
 */
#include "match/core/objects/FallingObjectTransparency.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

namespace {

void Show(const std::vector<Ref<ModelRenderer>>& renderers, bool shown) {
    for (const auto& renderer : renderers) {
        if (renderer) {
            renderer->SetEnabled(shown);
        }
    }
}

} // namespace

void FallingObjectTransparency::Init(Color seeThrough) {
    // Gathered before the clone exists, so that the double's renderers cannot end up among the
    // opaque ones.
    const auto own = Object().GetAllInChildren<ModelRenderer>();
    _opaqueRenderers.assign(own.begin(), own.end());

    SceneObject& copy = Object().Clone(Object());
    copy.SetName(Object().Name() + " (Transparent)");
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalRotation(NO_ROTATION);
    copy.SetLocalScale(1);
    for (ModelRenderer* renderer : copy.GetAllInChildren<ModelRenderer>()) {
        renderer->material.color = renderer->material.color * seeThrough;
        _transparentRenderers.emplace_back(renderer);
    }
    // Applies a state that was set before the double was made.
    Show(_transparentRenderers, _isTransparent);
}

void FallingObjectTransparency::SetTransparent(bool state) {
    if (std::exchange(_isTransparent, state) != state) {
        Show(_opaqueRenderers, !state);
        Show(_transparentRenderers, state);
    }
}

} // namespace game
