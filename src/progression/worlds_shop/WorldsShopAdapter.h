#pragma once

#include "home/ports/WorldsShopPort.h"
#include "progression/worlds_shop/WorldPopupController.h"

namespace game {

/// Answers the home for the worlds shop of the home that is up.
class WorldsShopAdapter final : public WorldsShopPort {
public:
    bool Exists() const override { return WorldPopupController::Instance.Get() != nullptr; }
    int IndexOfFirstPurchasableMap() const override {
        return WorldPopupController::IndexOfFirstPurchasableMap();
    }
    void Open(int dir) override {
        if (WorldPopupController* shop = WorldPopupController::Instance.Get()) {
            shop->Open(dir);
        }
    }
};

} // namespace game
