#pragma once

#include "progression/offers/SpecialOfferV2ButtonController.h"
#include "progression/offers/TimedBundleOffer.h"

namespace game {

/// The second version of the timed bundle: a character, a map and XP. It is idle while the third is on.
class SpecialOfferV2Controller final
    : public TimedBundleOfferOf<SpecialOfferV2Controller, SpecialOfferV2ButtonController> {
public:
    static constexpr std::string_view LAST_SHOW_KEY = "Kavrin.Optimization.SpecialOfferV2.LastShow";
    static constexpr std::string_view COUNTER_KEY = "Kavrin.Optimization.SpecialOfferV2.Counter";

    SpecialOfferV2Controller();

private:
    bool IsSwitchedOn() const override;
    SpecialOfferSchedule Schedule() const override;
};

} // namespace game
