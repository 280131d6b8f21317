/*
 * Hands requests from the match core to whichever screens can show them. The death panel is
 * reached through the default game's UIManager, and the danger markers through the mode that is
 * running; without those, the calls do nothing. Notifications are wrapped in a content type that
 * tells UISkinNotification what to announce.
 */
#include "match/flow/hud/HudPorts.h"

#include "match/flow/defaultgame/UIManager.h"
#include "match/flow/hud/EmphasizeKillsController.h"
#include "match/flow/hud/UIDeath.h"
#include "match/flow/hud/UIIndicatorManager.h"
#include "match/flow/hud/UISkinNotification.h"
#include "match/flow/multiplayer/ImprovedFakeMultiplayerController.h"

namespace game {

using namespace engine;

void MatchScreens::ShowDeathPanel() {
    if (defaultgame::UIManager::Instance) {
        defaultgame::UIManager::Instance->DeathComponent().Show();
    }
}

void MatchScreens::HideDeathPanel() {
    if (defaultgame::UIManager::Instance) {
        defaultgame::UIManager::Instance->DeathComponent().Hide();
    }
}

// Goes through the running mode rather than the default game's manager, so it works for any mode
// that Running() returns.
void MatchScreens::AddDangerIndicator(Hole& hunter) {
    if (const ModeUIManager* screens = ModeUIManager::Running()) {
        screens->IndicatorsComponent().AddDangerIndicator(hunter);
    }
}

void MatchScreens::RemoveDangerIndicator(Hole& hunter) {
    if (const ModeUIManager* screens = ModeUIManager::Running()) {
        screens->IndicatorsComponent().RemoveDangerIndicator(hunter);
    }
}

void MatchScreens::ShowAnimalNotification(const std::string& animalName, float progress) {
    UISkinNotification::Announce(NotificationContentAnimal{animalName, progress});
}

bool MatchScreens::IsImprovedMultiplayerEnabled() const {
    return ImprovedFakeMultiplayerController::IsEnabled();
}

// True only while a kills controller exists, so holes don't count on it in a match without one.
bool MatchScreens::ShowsKillsOnHoles() const {
    return EmphasizeKillsController::Instance() && EmphasizeKillsController::SHOW_ON_PLAYER;
}

void SkinBanners::ShowUnlock(const SkinParameters& skin) {
    UISkinNotification::Announce(NotificationContentUnlock{skin});
}

void SkinBanners::ShowBuy(const SkinParameters& skin) {
    UISkinNotification::Announce(NotificationContentBuy{skin});
}

} // namespace game
