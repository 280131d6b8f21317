#pragma once

#include "progression/offers/SpecialOfferSideButton.h"

namespace game {

/// The side button of the second version: the offered character with a dark rim, and the time left. A press
/// opens the offer again.
class SpecialOfferV2ButtonController final : public SpecialOfferSideButtonOf<SpecialOfferV2ButtonController> {
public:
    SpecialOfferV2ButtonController() : SpecialOfferSideButtonOf(true) {}
};

} // namespace game
