#include "foundation/state/GameStateController.h"

#include "engine/scene/Persistent.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/services/ServiceLocator.h"

namespace game {
namespace {

constexpr float PROMO_DELAY_SECONDS = 1;

} // namespace

void GameStateController::OnCreate() {
    KeepAsOnly(*this, Instance());
}

void GameStateController::SetCurrentState(GameState state) {
    if (OptimizationHelper::IsMainMenuV2Enabled()) {
        if (state != GameState::Home) {
            ServiceLocator::HideSquarePromo();
        } else if (!IsHomeVisible()) {
            ServiceLocator::ShowSquarePromo(PROMO_DELAY_SECONDS);
        }
    }
    _currentState = state;
    OnGameStateChange.Fire();
}

bool GameStateController::IsFooterVisible() const {
    using enum GameState;
    // The daily missions' page sets a state of its own, but is reached by a tab like the others.
    constexpr std::array PAGES{Home,       CharactersPopup,    UpgradablePowerupsPopup,
                               WorldsShop, StickerCollections, DailyMissions};
    return std::ranges::find(PAGES, _currentState) != PAGES.end();
}

} // namespace game
