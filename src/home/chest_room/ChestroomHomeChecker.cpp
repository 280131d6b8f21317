/*
 * Keeps the key panel in step with the game state: while the feature is live, it checks once on
 * enable and again on each state change, and every check ends in either a show or a hide call on
 * the port.
 */
#include "home/chest_room/ChestroomHomeChecker.h"

#include "engine/core/Log.h"
#include "foundation/features/FeatureManager.h"
#include "foundation/state/GameStateController.h"
#include "match/core/ports/LiveOpsPorts.h"

namespace game {
namespace {

bool IsLive() {
    return static_cast<bool>(FeatureManager::Config().Chestroom);
}

} // namespace

void ChestroomHomeChecker::OnEnable() {
    GameStateController* states = GameStateController::Instance();
    // With the feature off no signal is connected, so state changes do not reach the check.
    if (!IsLive() || !states) {
        return;
    }
    states->OnGameStateChange.Connect(this, &ChestroomHomeChecker::CheckAndShow);
    CheckAndShow();
}

void ChestroomHomeChecker::OnDisable() {
    if (GameStateController* states = GameStateController::Instance()) {
        states->OnGameStateChange.Disconnect(this);
    }
}

void ChestroomHomeChecker::OnDestroy() {
    if (IsLive()) {
        ChestroomPort::Get().HideChestroomKeysPanel();
    }
}

void ChestroomHomeChecker::CheckAndShow() {
    const GameState state = GameStateController::Instance()->CurrentState();
    engine::Log::Info("Chestroom {}", ToString(state));
    const int keys = ChestroomPort::Get().KeysCount();
    // With no keys, or with three or more, the panel is hidden even at home.
    if (keys >= 1 && keys <= 2 && state == GameState::Home) {
        ChestroomPort::Get().ShowChestroomKeysPanel();
    } else {
        ChestroomPort::Get().HideChestroomKeysPanel();
    }
}

} // namespace game
