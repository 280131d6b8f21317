#pragma once

#include "progression/offers/TimedBundleOffer.h"

namespace game {

/// The third version of the timed bundle: a character, a map, XP, coins and gems. When it is on, the second
/// stays idle.
class SpecialOfferV3Controller final : public TimedBundleOffer {
public:
    static constexpr std::string_view LAST_SHOW_KEY = "Kavrin.Optimization.SpecialOfferV3.LastShow";
    static constexpr std::string_view COUNTER_KEY = "Kavrin.Optimization.SpecialOfferV3.Counter";

    static inline engine::Ref<SpecialOfferV3Controller> Instance;

    SpecialOfferV3Controller();

private:
    void OnCreate() override;
    bool IsSwitchedOn() const override;
    SpecialOfferSchedule Schedule() const override;
    SpecialOfferSideButton* SideButton() const override;
};

} // namespace game
