#pragma once

#include "progression/offers/SpecialOfferSideButton.h"

namespace game {

/// The side button of the third version: the offered character and the time left. A press opens the offer
/// again.
class SpecialOfferV3ButtonController final : public SpecialOfferSideButton {
public:
    static inline engine::Ref<SpecialOfferV3ButtonController> Instance;

    /// The first one made is the one; it waits hidden, so it registers before it is ever switched on.
    SpecialOfferV3ButtonController();

private:
    void Reopen() override;
};

} // namespace game
