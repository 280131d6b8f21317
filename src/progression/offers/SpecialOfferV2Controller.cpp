/*
 * Sets the shared timed bundle up as the second version, with its own keys, game state, switch and
 * config; the course of the offer is left to the base.
 */
#include "progression/offers/SpecialOfferV2Controller.h"

#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"

namespace game {

// The two keys hold this version's progress, so another name for either would lose it for players.
// With checksWhenEnabled off, the first check waits for OnStart.
SpecialOfferV2Controller::SpecialOfferV2Controller()
    : TimedBundleOfferOf({.tag = "SpecialOfferV2",
                          .showEvent = "special_offer_v2",
                          .lastShowKey = LAST_SHOW_KEY,
                          .counterKey = COUNTER_KEY,
                          .state = GameState::SpecialOfferV2,
                          .withOutline = true,
                          .withCurrencies = false,
                          .checksWhenEnabled = false,
                          .shrinksAway = false,
                          .closingFade = engine::Ease::OutQuad}) {}

bool SpecialOfferV2Controller::IsSwitchedOn() const {
    const FeatureConfiguration& switches = FeatureManager::Config();
    // With both switches on, the third version wins and this one stays asleep.
    return switches.SpecialOfferV2 && !switches.SpecialOfferV3;
}

SpecialOfferSchedule SpecialOfferV2Controller::Schedule() const {
    return ScheduleOf(Configs().specialOfferV2Config);
}

} // namespace game
