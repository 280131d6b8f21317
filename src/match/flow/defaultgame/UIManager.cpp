/*
 * Assembles the HUD of the timed match and adds its own parts to the steps of ModeUIManager. What
 * OnGameEnd stores here is read again when the player leaves the results.
 */
#include "match/flow/defaultgame/UIManager.h"

#include "foundation/config/Configs.h"
#include "foundation/sound/SoundManager.h"
#include "match/core/hole/Hole.h"
#include "match/flow/hud/UIDeath.h"
#include "match/flow/hud/UIRealTimeRanking.h"

namespace game::defaultgame {

using namespace engine;

void UIManager::Build() {
    ModeUIManager::Build();
    AddClock();
    AddPrizeReel();
    AddKillCounter();
    AddMissionProgress();
    // The HUD parts hang below gameHudRoot, so it has to exist by this point.
    AddRanking(gameHudRoot->AddChild<UIRealTimeRankingTimer>("ranking"));
    _death = gameHudRoot->AddChild<UIDeath>("death").Fill().Hidden();
    AddEndScreens();
}

void UIManager::OnCreate() {
    ModeUIManager::OnCreate();
    Instance = this;
}

UIDeath& UIManager::DeathComponent() const {
    return *_death;
}

bool UIManager::IsDeathPanelShowing() const {
    return _death->IsShowing();
}

void UIManager::SetKiller(const Hole& killer) {
    _death->SetKillerName(killer.Pseudo(), killer.CurrentSkinParameters()->mainColor);
}

// The setting that turns this off is the one that makes GameManager::Load open the start popup
// instead of the countdown.
bool UIManager::ShowsTutorial() const {
    return !Configs().rebornBoostersConfig.IsEnable();
}

void UIManager::OnGameEnd(bool wasEaten, int position) {
    // Kept for CALLBACK_Button_AfterLeaderBoard, which gets no arguments and needs both to decide
    // on revenge.
    endGamePosition = position;
    eaten = wasEaten;
    ModeUIManager::OnGameEnd(wasEaten, position);
}

void UIManager::ShowHalfTime(int timeLeft) {
    SoundManager::MuteMovingSound();
    ModeUIManager::ShowHalfTime(timeLeft);
}

} // namespace game::defaultgame
