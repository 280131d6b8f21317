#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "home/chest_room/ChestroomHomeChecker.h"
#include "home/chest_room/StickersHomeButtonController.h"
#include "liveops/chest_room/ChestroomKeysPanel.h"

namespace game {

/// The panel of keys held, with the checker that shows it on the plain home, and the stickers button that
/// waits for sticker collections.
void AddChestroom(HomePlaces& places) {
    places.root.AddChild<ChestroomKeysPanel>("chestroomKeys");
    places.root.AddChild<ChestroomHomeChecker>("chestroomHomeChecker");
    if (StickersHomeButtonController::IsWanted()) {
        places.canvas.AddChild<StickersHomeButtonController>("stickersButton")
            .At(engine::ui::LEFT, {0, -180});
    }
}

} // namespace game
