#pragma once

#include "progression/offers/TimedBundleOffer.h"

namespace game {

/// The second version of the timed bundle: a character, a map and XP. It is idle while the third is on.
class SpecialOfferV2Controller final : public TimedBundleOffer {
public:
    static constexpr std::string_view LAST_SHOW_KEY = "Kavrin.Optimization.SpecialOfferV2.LastShow";
    static constexpr std::string_view COUNTER_KEY = "Kavrin.Optimization.SpecialOfferV2.Counter";

    static inline engine::Ref<SpecialOfferV2Controller> Instance;

    SpecialOfferV2Controller();

private:
    void OnCreate() override;
    bool IsSwitchedOn() const override;
    SpecialOfferSchedule Schedule() const override;
    SpecialOfferSideButton* SideButton() const override;
};

} // namespace game
