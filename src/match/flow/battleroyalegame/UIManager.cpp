/*
 * Puts together the battle royale's HUD and its game-over screen on the canvases of the base
 * class, then passes the match's news on to them. The base Build has to run first, because the
 * counters, the ranking and the end screen are attached to what it creates.
 */
#include "match/flow/battleroyalegame/UIManager.h"

#include "foundation/features/OptimizationHelper.h"
#include "match/flow/battleroyalegame/UIEventScore.h"
#include "match/flow/battleroyalegame/UIGameOverBattleRoyale.h"
#include "match/flow/hud/UICounter.h"
#include "match/flow/hud/UIEventChest.h"
#include "match/flow/hud/UIRealTimeRanking.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::battleroyalegame {

using namespace engine;

void UIManager::Build() {
    ModeUIManager::Build();
    // Added to the column before the kill counter and the mission progress, so it stands first
    // there.
    _playerCounter =
        Counters().AddChild<UICounter>("players", theme::Emoji("🕳️"), "TXT_GAME_PLAYERS_LEFT");
    ShowDuringPlay(_playerCounter->At(ui::LEFT, {6, 0}));
    AddKillCounter();
    AddMissionProgress();
    AddRanking(gameHudRoot->AddChild<UIRealTimeRankingBattleRoyale>("ranking"), true);
    AddEventScore();
    _gameOver = Screens().AddChild<UIGameOverBattleRoyale>("gameOver");
}

void UIManager::AddEventScore() {
    auto& score = gameHudRoot->AddChild<UIEventScore>("eventScore").At(ui::TOP_LEFT, {22, -12});
    // The whole column of counters moves down when the event score's Init makes room.
    score.onScreenMoveUI.emplace_back(Counters());
    score.eatChest = gameHudRoot->AddChild<UIEventEatChest>("eatChest", score.GetRect()).Fill();
}

void UIManager::OnCreate() {
    ModeUIManager::OnCreate();
    Instance = this;
}

bool UIManager::ShowsMatchmaking() const {
    return OptimizationHelper::IsMissions2Enabled();
}

void UIManager::SetPlayerCount(int count) {
    _playerCounter->SetCount(count);
}

void UIManager::SetKiller(const Hole& killer) {
    _gameOver->SetKiller(killer);
}

void UIManager::ShowGameOver(bool eaten, int position) {
    // Show wants a victory where the caller reports a defeat, and takes the position as a rank
    // from 0.
    _gameOver->Show(!eaten, position);
}

void UIManager::HideEndScreens() {
    _gameOver->SetVisible(false);
}

} // namespace game::battleroyalegame
