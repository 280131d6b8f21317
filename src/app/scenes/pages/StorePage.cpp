#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "progression/store/StoreABObjectDisabler.h"
#include "progression/store/StoreHomeButtonController.h"

namespace game {

/// The store itself is a window, made by the scene's window holder when first asked for; the home has only
/// its button, at the top of the right-hand column.
void AddStore(HomePlaces& places) {
    if (places.sideRight) {
        auto& button = places.sideRight->Object().AddChild<StoreHomeButtonController>("storeButton");
        button.Object().Add<StoreABObjectDisabler>(true);
    }
}

} // namespace game
