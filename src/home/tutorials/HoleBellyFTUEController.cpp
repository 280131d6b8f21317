#include "home/tutorials/HoleBellyFTUEController.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/state/GameStateController.h"
#include "home/ports/TutorialPorts.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// From the middle of the screen, up; pixels.
constexpr float WORDS_Y = -70;
constexpr float BUTTON_BELOW_WORDS = 150;

} // namespace

void HoleBellyFTUEController::Build() {
    Instance = this;
    BuildOverlay(Tr("TXT_BELLY_TUTORIAL_TITLE"), Tr("TXT_BELLY_TUTORIAL_TEXT"));
    // Under the belly's tile, which the hand points at from the left column.
    if (SceneObject* words = Overlay().FindChild("words")) {
        words->Get<ui::Stack>()->At(ui::CENTER, {0, WORDS_Y});
    }
    theme::AddButton(Overlay(), "close", Tr("TXT_BELLY_TUTORIAL_OK"))
        .At(ui::CENTER, {0, WORDS_Y - BUTTON_BELOW_WORDS})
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
    // The close opens the belly too; where the belly is not there to open, the home is handed back rather
    // than left held in the tutorial's state.
    HoleBellyTutorialPort::Get().PressBellyButton();
    GameStateController& states = *GameStateController::Instance();
    if (states.CurrentState() == GameState::HoleBellyTutorial) {
        states.SetCurrentState(GameState::Home);
    }
}

} // namespace game
