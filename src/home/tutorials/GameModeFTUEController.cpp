#include "home/tutorials/GameModeFTUEController.h"

#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"

namespace game {

using namespace engine;

void GameModeFTUEController::Build() {
    BuildOverlay(Tr("TXT_GAME_MODE_TUTORIAL_TITLE"), Tr("TXT_GAME_MODE_TUTORIAL_TEXT"));
}

bool GameModeFTUEController::IsDue() const {
    const GameModeFTUEConfig& config = Configs().gameModeFTUEConfig;
    // Only the button closes the overlay, so without it on screen there would be no way out.
    return config.IsActive && ServiceLocator::GetGameCount() >= config.Level && _gameModeButton &&
           _gameModeButton->IsActive();
}

void GameModeFTUEController::Show() {
    ShowOverlay(_gameModeButton.Get());
    GameStateController::Instance()->SetCurrentState(GameState::GameModeTutorial);
}

void GameModeFTUEController::Hide() {
    HideOverlay();
}

} // namespace game
