#include "home/tutorials/GameModeFTUEController.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "foundation/config/Configs.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/state/GameStateController.h"
#include "home/ports/TutorialPorts.h"
#include "home/tutorials/TicketsTutorialController.h"

namespace game {

using namespace engine;

bool GameModeFTUEController::HasBeenShown() {
    return Preferences::GetInt(GAME_MODE_FTUE_SHOWN_KEY) == 1;
}

void GameModeFTUEController::SetHasBeenShown(bool shown) {
    Preferences::SetInt(GAME_MODE_FTUE_SHOWN_KEY, shown ? 1 : 0);
    if (shown) {
        Preferences::Save();
    }
}

void GameModeFTUEController::Build() {
    _overlay =
        AddTutorialOverlay(*this, Tr("TXT_GAME_MODE_TUTORIAL_TITLE"), Tr("TXT_GAME_MODE_TUTORIAL_TEXT"));
    _overlay->SetActive(false);
}

void GameModeFTUEController::OnEnable() {
    GameStateController::Instance()->OnGameStateChange.Connect(this, &GameModeFTUEController::CheckAndShow);
    // The tickets tutorial holds no game state of its own, so its closing is a second cue.
    TicketsTutorialController::Closed.Connect(this, &GameModeFTUEController::CheckAndShow);
    CheckAndShow();
}

void GameModeFTUEController::OnDisable() {
    GameStateController::Instance()->OnGameStateChange.Disconnect(this);
    TicketsTutorialController::Closed.Disconnect(this);
}

bool GameModeFTUEController::IsShowing() const {
    return _overlay->IsActive();
}

bool GameModeFTUEController::CanShow() const {
    const GameModeFTUEConfig& config = Configs().gameModeFTUEConfig;
    // Only the button closes the overlay, so without it on screen there would be no way out.
    return config.IsActive && ServiceLocator::GetGameCount() >= config.Level &&
           GameStateController::Instance()->CurrentState() == GameState::Home && !HasBeenShown() &&
           !IsShowing() && _gameModeButton && _gameModeButton->IsActive() &&
           !TicketsTutorialController::IsShowingNow() && !EndlessModeTutorialPort::Get().IsShowing();
}

void GameModeFTUEController::CheckAndShow() {
    if (CanShow()) {
        Show();
    }
}

void GameModeFTUEController::Show() {
    _overlay->SetActive(true);
    _highlight.Raise(*_gameModeButton);
    if (auto* button = _gameModeButton->Get<ui::Button>()) {
        button->Clicked.Connect(this, &GameModeFTUEController::Hide);
    }
    GameStateController::Instance()->SetCurrentState(GameState::GameModeTutorial);
}

void GameModeFTUEController::Hide() {
    SetHasBeenShown(true);
    _overlay->SetActive(false);
    _highlight.Lower();
    if (auto* button = _gameModeButton->Get<ui::Button>()) {
        button->Clicked.Disconnect(this);
    }
}

} // namespace game
