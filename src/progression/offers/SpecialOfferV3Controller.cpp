#include "progression/offers/SpecialOfferV3Controller.h"

#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "progression/offers/SpecialOfferV3ButtonController.h"

namespace game {

SpecialOfferV3Controller::SpecialOfferV3Controller()
    : TimedBundleOffer({.tag = "SpecialOfferV3",
                        .showEvent = "special_offer_v3",
                        .lastShowKey = LAST_SHOW_KEY,
                        .counterKey = COUNTER_KEY,
                        .state = GameState::SpecialOfferV3,
                        .withOutline = false,
                        .withCurrencies = true,
                        .checksWhenEnabled = true,
                        .shrinksAway = true}) {}

void SpecialOfferV3Controller::OnCreate() {
    if (Instance) {
        Object().Destroy();
        return;
    }
    Instance = *this;
}

bool SpecialOfferV3Controller::IsSwitchedOn() const {
    return static_cast<bool>(FeatureManager::Config().SpecialOfferV3);
}

SpecialOfferSchedule SpecialOfferV3Controller::Schedule() const {
    const SpecialOfferV3Config& config = Configs().specialOfferV3Config;
    return {config.FirstAppearanceSession, config.FirstTimeAppearance, config.AppearanceRateInHours,
            config.DurationInMinutes, SpecialOfferRotation::Of(config)};
}

SpecialOfferSideButton* SpecialOfferV3Controller::SideButton() const {
    return SpecialOfferV3ButtonController::Instance.Get();
}

} // namespace game
