/*
 * Passes the home's two requests on: SpecialModeWindow says whether the offer runs, and TryShow
 * hands `play` to the popup registered in Instance, or returns false without calling it.
 */
#include "liveops/special_mode/SpecialModeOfferAdapter.h"

#include "liveops/special_mode/RvForSpecialModePopupController.h"
#include "liveops/special_mode/SpecialModeWindow.h"

namespace game {

bool SpecialModeOfferAdapter::IsSpecialModeInProgress() const {
    return SpecialModeWindow::IsSpecialModeInProgress();
}

bool SpecialModeOfferAdapter::TryShow(const std::function<void()>& play) {
    RvForSpecialModePopupController* popup = RvForSpecialModePopupController::Instance.Get();
    if (!popup) {
        return false;
    }
    popup->Show(play);
    return true;
}

} // namespace game
