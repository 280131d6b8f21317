#include "home/tutorials/HoleBellyFTUEController.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/state/GameStateController.h"
#include "home/ports/TutorialPorts.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

void HoleBellyFTUEController::Build() {
    BuildOverlay(Tr("TXT_BELLY_TUTORIAL_TITLE"), Tr("TXT_BELLY_TUTORIAL_TEXT"));
    theme::AddButton(Overlay(), "close", Tr("TXT_BELLY_TUTORIAL_OK"))
        .At(ui::CENTER, {0, -120})
        .OnTap(this, &HoleBellyFTUEController::CB_Close);
}

bool HoleBellyFTUEController::IsDue() const {
    return HoleBellyTutorialPort::Get().WantsTutorial();
}

void HoleBellyFTUEController::Show() {
    ui::Rect* target = HoleBellyTutorialPort::Get().Target();
    ShowOverlay(target ? &target->Object() : nullptr);
    GameStateController::Instance()->SetCurrentState(GameState::HoleBellyTutorial);
}

void HoleBellyFTUEController::Hide() {
    HideOverlay();
}

void HoleBellyFTUEController::CB_Close() {
    Hide();
    // The belly's own button, pressed through the overlay, takes the state on to the belly; the close has no
    // action of its own, and would leave the home held in the tutorial's state.
    GameStateController& states = *GameStateController::Instance();
    if (states.CurrentState() == GameState::HoleBellyTutorial) {
        states.SetCurrentState(GameState::Home);
    }
}

} // namespace game
