#pragma once

#include "progression/offers/SpecialOfferSideButton.h"

namespace game {

/// The side button of the third version: the offered character and the time left. A press opens the offer
/// again.
class SpecialOfferV3ButtonController final : public SpecialOfferSideButtonOf<SpecialOfferV3ButtonController> {
public:
    SpecialOfferV3ButtonController() : SpecialOfferSideButtonOf(false) {}
};

} // namespace game
