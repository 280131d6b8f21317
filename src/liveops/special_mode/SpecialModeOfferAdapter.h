#pragma once

#include "home/ports/PlayPorts.h"

namespace game {

/// What the home's Play asks of the special-mode offer: whether its window runs, and to open its popup.
class SpecialModeOfferAdapter final : public SpecialModeOfferPort {
public:
    bool IsSpecialModeInProgress() const override;
    /// Not in a home without the popup.
    bool TryShow(const std::function<void()>& play) override;
};

} // namespace game
