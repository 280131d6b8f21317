#include "app/scenes/Scenes.h"

#include "foundation/state/GameStateController.h"

namespace game {

void BuildHomeScene(engine::Scene& /*scene*/) {
    GameStateController::Instance()->SetCurrentState(GameState::Home);
}

} // namespace game
