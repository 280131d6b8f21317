#include "match/core/skins/CustomSkinRainbow.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

void CustomSkinRainbow::AddPart(ModelRenderer& renderer, Color color) {
    renderer.material.tint = color;
    _renderers.emplace_back(renderer);
    _localPositions.push_back(renderer.Object().LocalPosition());
}

// Not at the start only: a special skin switches this one off for a while, which ends the routine.
void CustomSkinRainbow::OnEnable() {
    StartRoutine(Run());
}

Routine CustomSkinRainbow::Run() {
    for (std::size_t step = 0;; ++step) {
        for (std::size_t i = 0; i < _renderers.size(); ++i) {
            _renderers[i]->Object().SetLocalPosition(_localPositions[(i + step) % _renderers.size()]);
        }
        co_await Seconds(STEP_SECONDS);
    }
}

} // namespace game
