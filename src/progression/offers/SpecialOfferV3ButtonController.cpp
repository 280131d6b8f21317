/*
 * Leads from the side button of the third version back to its popup; without a controller,
 * reopening does nothing.
 */
#include "progression/offers/SpecialOfferV3ButtonController.h"

#include "progression/offers/SpecialOfferV3Controller.h"

namespace game {

SpecialOfferV3ButtonController::SpecialOfferV3ButtonController() : SpecialOfferSideButton(false) {
    if (!Instance) {
        Instance = *this;
    }
}

void SpecialOfferV3ButtonController::Reopen() {
    if (SpecialOfferV3Controller::Instance) {
        SpecialOfferV3Controller::Instance->Show();
    }
}

} // namespace game
