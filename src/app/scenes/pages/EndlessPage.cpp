#include "app/scenes/pages/Pages.h"

#include "endless/entry/EndlessModeButton.h"
#include "endless/entry/EndlessModeFTUEPopup.h"
#include "engine/scene/SceneObject.h"
#include "home/tutorials/TutorialOverlay.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

/// The endless mode's button, last in the left column, and its one-time overlay. Before its game count, or
/// switched off, the button hides itself as the home starts.
void AddEndless(HomePlaces& places) {
    if (!places.sideLeft) {
        return;
    }
    engine::SceneObject& canvas = theme::AddCanvas(places.root, "endlessTutorial", TUTORIAL_OVERLAY_ORDER);
    auto& popup = canvas.Add<endless::EndlessModeFTUEPopup>();
    places.sideLeft->Object().AddChild<endless::EndlessModeButton>("endlessButton", popup);
}

} // namespace game
