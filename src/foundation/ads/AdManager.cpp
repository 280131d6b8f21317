/*
 * Passes privacy and cross-promotion requests on to Toruvan, and hides the promotion square
 * through ServiceLocator. Code that goes through KavrinServiceLocator::Ads depends on OnCreate
 * having run.
 */
#include "foundation/ads/AdManager.h"

#include "foundation/services/KavrinServiceLocator.h"
#include "foundation/services/ServiceLocator.h"
#include "host/sdk/Toruvan.h"

namespace game {

void AdManager::OnCreate() {
    KavrinServiceLocator::Ads = this;
}

void AdManager::RequestGdprApplicability(const std::function<void(bool)>& callback) {
    Toruvan::RequestGdprApplicability(callback);
}

void AdManager::ShowGDPRSettings() {
    ServiceLocator::HideSquarePromo();
    Toruvan::ShowGDPRSettings(this, [] { ServiceLocator::ShowSquarePromo(0, false); });
}

void AdManager::ShowGDPRBanner() {
    Toruvan::ShowGDPRBanner();
}

void AdManager::ShowCrossPromo() {
    _showCrossPromo = true;
    Toruvan::ShowCrossPromo();
}

void AdManager::ShowCrossPromo(float delay) {
    _showCrossPromo = true;
    After(delay, [this] {
        // Reads the flag when the delay ends, so a HideCrossPromo in between cancels the show.
        if (_showCrossPromo) {
            Toruvan::ShowCrossPromo();
        }
    });
}

void AdManager::HideCrossPromo() {
    // If ShowCrossPromo(2) follows at once, it sets the flag, the callback at 0.01 clears it, and
    // the check at 2 shows nothing.
    _showCrossPromo = false;
    ServiceLocator::HideSquarePromo();
    // A hide also wins over a delayed show that is asked for later in the same frame.
    After(0.01f, [this] { _showCrossPromo = false; });
}

} // namespace game
