#pragma once

#include "progression/offers/SpecialOfferSideButton.h"

namespace game {

/// The side button of the second version: the offered character with a dark rim, and the time left. A press
/// opens the offer again.
class SpecialOfferV2ButtonController final : public SpecialOfferSideButton {
public:
    static inline engine::Ref<SpecialOfferV2ButtonController> Instance;

    /// The first one made is the one; it waits hidden, so it registers before it is ever switched on.
    SpecialOfferV2ButtonController();

private:
    void Reopen() override;
};

} // namespace game
