/*
 * Decides when a once-per-install tutorial may open, and puts its overlay up and away. Changes of
 * game state and the closing of the tickets tutorial, the hours away and a rank-up all lead to
 * CheckAndShow, which calls the derived class's Show only if every condition holds at that moment.
 * BuildOverlay has to run before IsShowing is asked, since that reads the overlay. The shown flag
 * is written in HideOverlay, not on showing, so a tutorial cut off while open can come up again.
 */
#include "home/tutorials/OneTimeTutorial.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "foundation/state/GameStateController.h"
#include "home/HomeManager.h"
#include "home/offline/OfflineRewards.h"
#include "home/ports/TutorialPorts.h"
#include "home/rank/HomeLevel.h"
#include "home/rank/RankUpPopup.h"
#include "home/tutorials/TicketsTutorialController.h"

namespace game {

using namespace engine;

bool IsHomeInFront() {
    return GameStateController::Instance()->CurrentState() == GameState::Home &&
           !OfflineRewards::IsShowingNow() &&
           !(HomeLevel::Instance && HomeLevel::Instance->IsRankUpShowing());
}

bool OneTimeTutorial::ReadShown(std::string_view key) {
    return Preferences::GetInt(key) == 1;
}

void OneTimeTutorial::WriteShown(std::string_view key, bool shown) {
    Preferences::SetInt(key, shown ? 1 : 0);
    // Ending the app right after closing must not bring it back.
    if (shown) {
        Preferences::Save();
    }
}

void OneTimeTutorial::OnEnable() {
    GameStateController::Instance()->OnGameStateChange.Connect(this, &OneTimeTutorial::CheckAndShow);
    // The tickets tutorial, the hours away and a rank-up hold no game state of their own, so their closing is
    // a cue too.
    TicketsTutorialController::Closed.Connect(this, &OneTimeTutorial::CheckAndShow);
    OfflineRewards::Closed.Connect(this, &OneTimeTutorial::CheckAndShow);
    RankUpPopup::Closed.Connect(this, &OneTimeTutorial::CheckAndShow);
    // On the first enable OnStart has yet to run, and the check is left to it so that the home's
    // popups go first; a later enable checks here at once.
    if (_started) {
        CheckAndShow();
    }
}

int OneTimeTutorial::StartOrder() const {
    return HomeManager::START_ORDER + 1;
}

void OneTimeTutorial::OnStart() {
    _started = true;
    CheckAndShow();
}

void OneTimeTutorial::OnDisable() {
    GameStateController::Instance()->OnGameStateChange.Disconnect(this);
    TicketsTutorialController::Closed.Disconnect(this);
    OfflineRewards::Closed.Disconnect(this);
    RankUpPopup::Closed.Disconnect(this);
}

bool OneTimeTutorial::IsShowing() const {
    return _overlay->IsActive();
}

void OneTimeTutorial::CheckAndShow() {
    // Nothing is queued: a check that fails is forgotten, and the next cue tests everything again.
    if (!IsShowing() && !ReadShown(_shownKey) && IsHomeInFront() &&
        !TicketsTutorialController::IsShowingNow() && !EndlessModeTutorialPort::Get().IsShowing() &&
        IsDue()) {
        Show();
    }
}

void OneTimeTutorial::BuildOverlay(std::string title, std::string text) {
    _overlay = AddTutorialOverlay(*this, std::move(title), std::move(text));
    _overlay->SetActive(false);
}

void OneTimeTutorial::ShowOverlay(SceneObject* target) {
    _overlay->SetActive(true);
    if (!target) {
        return;
    }
    _highlight.Raise(*target);
    // Empty when the target is no button: it is still lifted and pointed at, but pressing it does
    // not lead to Hide from here.
    _targetButton = target->Get<ui::Button>();
    if (_targetButton) {
        _targetButton->Clicked.Connect(this, &OneTimeTutorial::Hide);
    }
}

void OneTimeTutorial::HideOverlay() {
    WriteShown(_shownKey, true);
    _overlay->SetActive(false);
    _highlight.Lower();
    // The button outlives the tutorial, so a connection left behind would call Hide on its later
    // presses.
    if (_targetButton) {
        _targetButton->Clicked.Disconnect(this);
    }
    _targetButton = {};
}

} // namespace game
