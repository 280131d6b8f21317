#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "liveops/special_mode/RvForSpecialModeHomeButtonController.h"
#include "liveops/special_mode/RvForSpecialModePopupController.h"
#include "liveops/special_mode/SpecialModeSideButton.h"

namespace game {

using namespace engine;

/// The special-mode offer's popup over the home, and its side button in the right column, beside the special
/// offers' and before the column of side offers, which takes it over while it is switched on.
void AddSpecialMode(HomePlaces& places) {
    SpecialModeSideButton* button = nullptr;
    if (places.sideRight) {
        SceneObject& column = places.sideRight->Object();
        button = &column.AddChild<SpecialModeSideButton>("specialModeSlot");
        if (const SceneObject* stack = column.FindChild("offerStack")) {
            button->Object().SetSiblingIndex(stack->SiblingIndex());
        }
    }
    auto& popup = places.root.AddChild<RvForSpecialModePopupController>("specialMode");
    popup.Object().Add<RvForSpecialModeHomeButtonController>(popup, button);
}

} // namespace game
