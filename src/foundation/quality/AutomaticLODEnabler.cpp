/*
 * Visibility events switch the model between a free level of detail, with heldDetail empty, and
 * one frozen at the level it has at that moment.
 */
#include "foundation/quality/AutomaticLODEnabler.h"

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/VisibilityCheck.h"
#include "engine/scene/SceneObject.h"

namespace game {

void AutomaticLODEnabler::OnCreate() {
    _model = Object().Get<engine::ModelRenderer>();
    // Held at the finest level until the first event arrives.
    _model->heldDetail = 0;
    auto& visibility = Object().GetOrAdd<engine::VisibilityCheck>();
    visibility.onInvisible.Connect(this, [this] { Enable(false); });
    visibility.onVisible.Connect(this, [this] {
        if (CurrentDetail() <= COARSEST_FOLLOWED) {
            Enable(true);
        }
    });
}

void AutomaticLODEnabler::Enable(bool isEnabled) {
    enableLod = isEnabled;
    // CurrentDetail runs before the assignment, so without a main camera the value already held is
    // kept.
    _model->heldDetail = isEnabled ? std::nullopt : std::optional(CurrentDetail());
}

int AutomaticLODEnabler::CurrentDetail() const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? _model->DetailIn(camera->CurrentView()) : _model->heldDetail.value_or(0);
}

} // namespace game
