/*
 * Leads from the side button of the second version back to its popup; without a controller,
 * reopening does nothing.
 */
#include "progression/offers/SpecialOfferV2ButtonController.h"

#include "progression/offers/SpecialOfferV2Controller.h"

namespace game {

SpecialOfferV2ButtonController::SpecialOfferV2ButtonController() : SpecialOfferSideButton(true) {
    if (!Instance) {
        Instance = *this;
    }
}

void SpecialOfferV2ButtonController::Reopen() {
    if (SpecialOfferV2Controller::Instance) {
        SpecialOfferV2Controller::Instance->Show();
    }
}

} // namespace game
