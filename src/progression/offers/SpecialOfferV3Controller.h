#pragma once

#include "progression/offers/SpecialOfferV3ButtonController.h"
#include "progression/offers/TimedBundleOffer.h"

namespace game {

/// The third version of the timed bundle: a character, a map, XP, coins and gems. When it is on, the second
/// stays idle.
class SpecialOfferV3Controller final
    : public TimedBundleOfferOf<SpecialOfferV3Controller, SpecialOfferV3ButtonController> {
public:
    static constexpr std::string_view LAST_SHOW_KEY = "Kavrin.Optimization.SpecialOfferV3.LastShow";
    static constexpr std::string_view COUNTER_KEY = "Kavrin.Optimization.SpecialOfferV3.Counter";

    SpecialOfferV3Controller();

private:
    bool IsSwitchedOn() const override;
    SpecialOfferSchedule Schedule() const override;
};

} // namespace game
