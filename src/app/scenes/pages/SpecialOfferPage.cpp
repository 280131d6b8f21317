#include "app/scenes/pages/Pages.h"

#include "engine/scene/SceneObject.h"
#include "progression/special_offer/SpecialOfferButton.h"
#include "progression/special_offer/SpecialOfferController.h"

namespace game {

/// The offer's popup over either home, and its button at the foot of the left column: it is none of the
/// side offers' column.
void AddSpecialOffer(HomePlaces& places) {
    if (!places.sideLeft) {
        return;
    }
    auto& button = places.sideLeft->Object().AddChild<SpecialOfferButton>("specialOfferButton", [] {
        if (SpecialOfferController::Instance) {
            SpecialOfferController::Instance->Show();
        }
    });
    places.root.AddChild<SpecialOfferController>("specialOffer", button);
}

} // namespace game
