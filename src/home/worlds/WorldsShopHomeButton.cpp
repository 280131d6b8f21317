/*
 * Slides a side tile in or out according to one check of whether the shop is open. The check runs
 * on enabling and again on each signal from the state controller, and showing the tile works out
 * its badge afresh. A tap goes to the shop through its port.
 */
#include "home/worlds/WorldsShopHomeButton.h"

#include "foundation/config/Configs.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/state/GameStateController.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "home/HomeManager.h"
#include "home/ports/WorldsShopPort.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float BADGE_DELAY = 0.8f;

bool ShopIsOpenToThePlayer() {
    const GameStateController* states = GameStateController::Instance();
    // The tests for a home and for a state controller stand before their uses, so without either
    // the answer is false.
    return FeatureManager::Config().WorldsShop && HomeManager::Instance &&
           HomeManager::Instance->IsClassic() &&
           OptimizationHelper::HasPlayed(Configs().worldsShopConfig.FirstTimeAppearance) &&
           CurrencyV2Controller::FirstGemCollected() && states && states->CurrentState() == GameState::Home;
}

} // namespace

void WorldsShopHomeButton::Build() {
    Sized(SideTile::SIZE.x, SideTile::SIZE.y);
    _tile.emplace(Object(), "worlds", theme::Emoji("🗺️"), Tr("TXT_WORLDS"), theme::BLUE, _side);
    _tile->Content().OnTap(this, &WorldsShopHomeButton::CALLBACK_BUTTON_Open);
}

void WorldsShopHomeButton::OnEnable() {
    GameStateController::Instance()->OnGameStateChange.Connect(this, &WorldsShopHomeButton::CheckAndShow);
    // The home may have come to the front before this was enabled.
    CheckAndShow();
}

void WorldsShopHomeButton::OnDisable() {
    // Disabling may come after the controller has gone, and then there is nothing to disconnect
    // from.
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

void WorldsShopHomeButton::CheckAndShow() {
    ShopIsOpenToThePlayer() ? Show() : Hide();
}

void WorldsShopHomeButton::Show() {
    const WorldsShopPort& shop = WorldsShopPort::Get();
    // Without a shop service the badge is on, and the || keeps the port from being asked.
    // Otherwise -1 means no map can be bought, while index 0 is a map and counts.
    _tile->SetBadge(!shop.Exists() || shop.IndexOfFirstPurchasableMap() != -1, BADGE_DELAY);
    _tile->SlideIn();
}

void WorldsShopHomeButton::Hide() {
    _tile->SlideOut();
}

void WorldsShopHomeButton::CALLBACK_BUTTON_Open() {
    WorldsShopPort::Get().Open(0);
}

} // namespace game
