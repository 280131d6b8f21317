#include "home/tutorials/HoleBellyFTUEController.h"

#include "engine/storage/Preferences.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/state/GameStateController.h"
#include "home/ports/TutorialPorts.h"
#include "home/tutorials/TicketsTutorialController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

bool HoleBellyFTUEController::HasBeenShown() {
    return Preferences::GetInt(HOLE_BELLY_FTUE_SHOWN_KEY) == 1;
}

void HoleBellyFTUEController::SetHasBeenShown(bool shown) {
    Preferences::SetInt(HOLE_BELLY_FTUE_SHOWN_KEY, shown ? 1 : 0);
    if (shown) {
        Preferences::Save();
    }
}

void HoleBellyFTUEController::Build() {
    _overlay = AddTutorialOverlay(*this, Tr("TXT_BELLY_TUTORIAL_TITLE"), Tr("TXT_BELLY_TUTORIAL_TEXT"));
    theme::AddButton(*_overlay, "close", Tr("TXT_BELLY_TUTORIAL_OK"))
        .At(ui::CENTER, {0, -120})
        .OnTap(this, &HoleBellyFTUEController::Hide);
    _overlay->SetActive(false);
}

void HoleBellyFTUEController::OnEnable() {
    GameStateController::Instance()->OnGameStateChange.Connect(this, &HoleBellyFTUEController::CheckAndShow);
    TicketsTutorialController::Closed.Connect(this, &HoleBellyFTUEController::CheckAndShow);
    CheckAndShow();
}

void HoleBellyFTUEController::OnDisable() {
    GameStateController::Instance()->OnGameStateChange.Disconnect(this);
    TicketsTutorialController::Closed.Disconnect(this);
}

bool HoleBellyFTUEController::IsShowing() const {
    return _overlay->IsActive();
}

void HoleBellyFTUEController::CheckAndShow() {
    if (HoleBellyTutorialPort::Get().WantsTutorial() && !HasBeenShown() && !IsShowing() &&
        GameStateController::Instance()->CurrentState() == GameState::Home &&
        !TicketsTutorialController::IsShowingNow() && !EndlessModeTutorialPort::Get().IsShowing()) {
        Show();
    }
}

void HoleBellyFTUEController::Show() {
    _overlay->SetActive(true);
    if (ui::Rect* target = HoleBellyTutorialPort::Get().Target()) {
        _highlight.Raise(target->Object());
    }
    GameStateController::Instance()->SetCurrentState(GameState::HoleBellyTutorial);
}

void HoleBellyFTUEController::Hide() {
    SetHasBeenShown(true);
    _overlay->SetActive(false);
    _highlight.Lower();
    // Nothing else takes the home back from the state the overlay set.
    GameStateController& states = *GameStateController::Instance();
    if (states.CurrentState() == GameState::HoleBellyTutorial) {
        states.SetCurrentState(GameState::Home);
    }
}

} // namespace game
