/*
 * Sets the shared timed bundle up as the third version, which adds coins and gems and has a
 * schedule and saved progress of its own.
 */
#include "progression/offers/SpecialOfferV3Controller.h"

#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"

namespace game {

// Here withCurrencies brings the two extra pills and the sparkles, and checksWhenEnabled moves the
// first check from OnStart to OnEnable.
SpecialOfferV3Controller::SpecialOfferV3Controller()
    : TimedBundleOfferOf({.tag = "SpecialOfferV3",
                          .showEvent = "special_offer_v3",
                          .lastShowKey = LAST_SHOW_KEY,
                          .counterKey = COUNTER_KEY,
                          .state = GameState::SpecialOfferV3,
                          .withOutline = false,
                          .withCurrencies = true,
                          .checksWhenEnabled = true,
                          .shrinksAway = true,
                          .closingFade = engine::Ease::Linear}) {}

bool SpecialOfferV3Controller::IsSwitchedOn() const {
    // Does not ask about the second version, which gives way by itself.
    return static_cast<bool>(FeatureManager::Config().SpecialOfferV3);
}

SpecialOfferSchedule SpecialOfferV3Controller::Schedule() const {
    return ScheduleOf(Configs().specialOfferV3Config);
}

} // namespace game
