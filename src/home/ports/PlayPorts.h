#pragma once

#include "engine/core/Port.h"

#include <functional>

namespace game {

// The offers that may take a press of Play. Each Try says whether it has; `play` then starts the match.

class SpecialModeOfferPort : public engine::Port<SpecialModeOfferPort> {
public:
    virtual bool IsSpecialModeInProgress() const { return false; }
    virtual bool TryShow(const std::function<void()>& /*play*/) { return false; }
};

class SpecialMapOfferV2Port : public engine::Port<SpecialMapOfferV2Port> {
public:
    virtual bool TryShowPanelOnPlayClicked() { return false; }
};

class SpecialMapOfferPort : public engine::Port<SpecialMapOfferPort> {
public:
    virtual bool TryShow(const std::function<void()>& /*play*/) { return false; }
};

class FooterPort : public engine::Port<FooterPort> {
public:
    /// This home has a footer, whose Play tab starts the match on the reworked main screen.
    virtual bool HasPlayTab() const { return false; }
};

} // namespace game
