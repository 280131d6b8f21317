/*
 * Pins models to one level of detail before removing the components that switch it, and hands a
 * single mesh to the models found across the loaded scenes.
 */
#include "devtools/tools/LODRemover.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/World.h"
#include "foundation/quality/AutomaticLODEnabler.h"

namespace game {

int LODRemover::Remove() {
    const auto lods = engine::World::FindAll<AutomaticLODEnabler>(engine::Search::All);
    for (AutomaticLODEnabler* lod : lods) {
        // The topmost of nested ones speaks for everything below it.
        const engine::SceneObject* parent = lod->Object().Parent();
        if (parent && parent->GetInParents<AutomaticLODEnabler>()) {
            continue;
        }
        lod->Enable(false);
        for (engine::ModelRenderer* model :
             lod->Object().GetAllInChildren<engine::ModelRenderer>(engine::Search::All)) {
            model->heldDetail = 0;
        }
    }
    // Destroying waits for a second pass, because the first still searches the parents for
    // enablers. The nested ones skipped above are destroyed here as well, and they count in the
    // result.
    for (AutomaticLODEnabler* lod : lods) {
        lod->Destroy();
    }
    return static_cast<int>(lods.size());
}

int LODRemover::ReplaceMesh() {
    if (!mesh) {
        return 0;
    }
    const auto models = engine::World::FindAll<engine::ModelRenderer>(engine::Search::All);
    for (engine::ModelRenderer* model : models) {
        model->SetModel(mesh);
    }
    return static_cast<int>(models.size());
}

} // namespace game
