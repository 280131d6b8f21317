#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "home/HomeManager.h"
#include "home/modes/HomeModes.h"
#include "home/tutorials/GameModeFTUEController.h"
#include "home/tutorials/HoleBellyFTUEController.h"
#include "home/tutorials/TicketsTutorialController.h"

namespace game {

/// The home's first-time tutorials, each over the home once per install. Only the classic home has a
/// game-mode button to point at.
void AddTutorials(HomePlaces& places) {
    places.root.AddChild<TicketsTutorialController>("ticketsTutorial");
    places.root.AddChild<HoleBellyFTUEController>("bellyTutorial");
    const auto& modes = places.home.references.modes;
    if (engine::SceneObject* button =
            modes ? modes->Object().FindChild("aboveBanner/berth/modes") : nullptr) {
        places.root.AddChild<GameModeFTUEController>("gameModeTutorial", *button);
    }
}

} // namespace game
