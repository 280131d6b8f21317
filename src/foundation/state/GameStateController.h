#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/SingletonMB.h"
#include "foundation/state/GameState.h"

namespace game {

/// Records which screen is in front. A popup sets its own state as it shows, and Home as it hides.
class GameStateController : public engine::SingletonMB<GameStateController> {
public:
    /// Raised by every assignment, even of the same state.
    engine::Signal<> OnGameStateChange;
    /// While the footer is switching pages.
    bool IsFooterNavigating = false;

    GameState CurrentState() const { return _currentState; }
    void SetCurrentState(GameState state);

    bool IsHomeVisible() const { return _currentState == GameState::Home; }
    bool IsFooterVisible() const;

private:
    void OnCreate() override;

    GameState _currentState = GameState::Preload;
};

} // namespace game
