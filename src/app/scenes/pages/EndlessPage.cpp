#include "app/scenes/pages/Pages.h"

#include "endless/entry/EndlessModeButton.h"
#include "endless/entry/EndlessModeFTUEPopup.h"
#include "engine/scene/SceneObject.h"
#include "home/HomeManager.h"
#include "home/tutorials/TutorialOverlay.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

/// The second home's way into the endless mode, last in the left column, with its one-time note beside it.
/// Before its game count, or switched off, the button hides itself as the home starts.
void AddEndless(HomePlaces& places) {
    if (!places.sideLeft || places.home.IsClassic()) {
        return;
    }
    auto& button = places.sideLeft->Object().AddChild<endless::EndlessModeButton>("endlessButton");
    auto& note = theme::AddCanvas(places.root, "endlessTutorial", TUTORIAL_OVERLAY_ORDER)
                     .Object()
                     .Add<endless::EndlessModeFTUEPopup>();
    note.SetAnchor(button.Content().GetRect());
    button.SetTutorial(note);
}

} // namespace game
