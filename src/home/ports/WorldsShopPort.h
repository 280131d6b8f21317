#pragma once

#include "engine/core/Port.h"

namespace game {

/// The worlds shop, as the home's worlds button and navigation see it. Unconnected, the home has no shop.
class WorldsShopPort : public engine::Port<WorldsShopPort> {
public:
    /// The shop is on the home that is up now.
    virtual bool Exists() const { return false; }
    /// In the shop's order, of the first map that is not the player's and that the balance pays for; -1 for
    /// none.
    virtual int IndexOfFirstPurchasableMap() const { return -1; }
    /// A map has become affordable and the shop has not been opened yet in this run of the game.
    virtual bool NeedToBeShown() const { return false; }
    /// Opens it; `dir` is the side it slides in from, 0 for none.
    virtual void Open(int /*dir*/) {}
};

} // namespace game
