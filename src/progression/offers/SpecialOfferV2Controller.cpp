#include "progression/offers/SpecialOfferV2Controller.h"

#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "progression/offers/SpecialOfferV2ButtonController.h"

namespace game {

SpecialOfferV2Controller::SpecialOfferV2Controller()
    : TimedBundleOffer({.tag = "SpecialOfferV2",
                        .showEvent = "special_offer_v2",
                        .lastShowKey = LAST_SHOW_KEY,
                        .counterKey = COUNTER_KEY,
                        .state = GameState::SpecialOfferV2,
                        .withOutline = true,
                        .withCurrencies = false,
                        .checksWhenEnabled = false,
                        .shrinksAway = false}) {}

void SpecialOfferV2Controller::OnCreate() {
    if (Instance) {
        Object().Destroy();
        return;
    }
    Instance = *this;
}

bool SpecialOfferV2Controller::IsSwitchedOn() const {
    const FeatureConfiguration& switches = FeatureManager::Config();
    return switches.SpecialOfferV2 && !switches.SpecialOfferV3;
}

SpecialOfferSchedule SpecialOfferV2Controller::Schedule() const {
    const SpecialOfferV2Config& config = Configs().specialOfferV2Config;
    return {config.FirstAppearanceSession, config.FirstTimeAppearance, config.AppearanceRateInHours,
            config.DurationInMinutes, SpecialOfferRotation::Of(config)};
}

SpecialOfferSideButton* SpecialOfferV2Controller::SideButton() const {
    return SpecialOfferV2ButtonController::Instance.Get();
}

} // namespace game
