#pragma once

#include "engine/core/Port.h"

namespace game {

/// The worlds shop, as the classic home's worlds button sees it. Unconnected, the home has no shop.
class WorldsShopPort : public engine::Port<WorldsShopPort> {
public:
    /// The shop is on the home that is up now.
    virtual bool Exists() const { return false; }
    /// In the shop's order, of the first map that is not the player's and that the balance pays for; -1 for
    /// none.
    virtual int IndexOfFirstPurchasableMap() const { return -1; }
    /// Opens it; `dir` is the side it slides in from, 0 for none.
    virtual void Open(int /*dir*/) {}
};

} // namespace game
