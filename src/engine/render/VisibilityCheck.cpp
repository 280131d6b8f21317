/*
 * Compares each running check's sphere with the views of the running cameras and fires a signal
 * when its visibility flips. UpdateAll gathers the views, then the changes, then tells the
 * listeners; SetVisible is the one place that stores the flag and fires.
 */
#include "engine/render/VisibilityCheck.h"

#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace engine {

void VisibilityCheck::UpdateAll() {
    std::vector<std::pair<View, LayerMask>> views;
    for (const Camera* camera : Camera::Running()) {
        views.emplace_back(camera->CurrentView(), camera->layers);
    }
    // Listeners may switch checks on and off, so the changes are all found before any is told.
    std::vector<std::pair<Ref<VisibilityCheck>, bool>> changes;
    for (VisibilityCheck* check : Running()) {
        const bool visible = std::ranges::any_of(views, [&](const auto& view) {
            return check->Object().GetLayer().IsIn(view.second) && view.first.Sees(check->Extent());
        });
        if (visible != check->_visible) {
            changes.emplace_back(check, visible);
        }
    }
    for (const auto& [check, visible] : changes) {
        // An earlier listener may have destroyed this check or switched it off. OnDisable has then
        // already made it invisible, and a late true would undo that.
        if (check && check->IsRunning()) {
            check->SetVisible(visible);
        }
    }
}

void VisibilityCheck::OnStart() {
    _model = Object().GetInChildren<ModelRenderer>();
}

void VisibilityCheck::OnDisable() {
    // Leaves the roster before telling anyone, so listeners to onInvisible no longer find this
    // check among the running ones.
    Roster::OnDisable();
    SetVisible(false);
}

Sphere VisibilityCheck::Extent() const {
    // Without a model the radius is 0, and the object counts as a single point.
    return _model ? _model->Extent() : Sphere{Object().Position()};
}

void VisibilityCheck::SetVisible(bool visible) {
    // The new value is stored before the signal fires, so a listener to onVisible that switches
    // the check off still sets off onInvisible.
    if (std::exchange(_visible, visible) != visible) {
        (visible ? onVisible : onInvisible).Fire();
    }
}

} // namespace engine
