/*
 * Builds the speed run's clock, progress bar and game-over screen, and passes on to them what the
 * game mode reports. SetFinalShare has to come before ShowGameOver, because the screen counts up
 * to the score it was given.
 */
#include "match/flow/speedrungame/UIManager.h"

#include "match/core/hole/Hole.h"
#include "match/flow/hud/UIIndicatorManager.h"
#include "match/flow/speedrungame/UIGameOverSpeedRun.h"
#include "match/flow/speedrungame/UIProgressionSpeedRun.h"

namespace game::speedrungame {

using namespace engine;

void UIManager::Build() {
    ModeUIManager::Build();
    AddClock();
    AddMissionProgress();
    _progression = gameHudRoot->AddChild<UIProgressionSpeedRun>("progression").At(ui::TOP_RIGHT, {-16, -22});
    ShowDuringPlay(*_progression);
    IndicatorsComponent().KeepClear(_progression->GetRect());
    _gameOver = Screens().AddChild<UIGameOverSpeedRun>("gameOver");
}

void UIManager::OnCreate() {
    ModeUIManager::OnCreate();
    Instance = this;
}

void UIManager::ShowPlayWidgets() {
    // The hole is read without a check, so it must exist before the play widgets are shown. The
    // bar gets its colour before the base class shows them.
    _progression->SetColor(BaseGameManager::Instance->CurrentHole()->CurrentSkinParameters()->mainColor);
    ModeUIManager::ShowPlayWidgets();
}

void UIManager::SetProgression(float share) {
    _progression->SetProgression(share);
}

void UIManager::SetBest(float percent) {
    _progression->SetBest(percent);
}

void UIManager::SetFinalShare(float share, Color skinColor) {
    _gameOver->SetScore(share);
    _gameOver->SetColor(skinColor);
}

void UIManager::ShowGameOver(bool /*eaten*/, int /*position*/) {
    _gameOver->Show();
}

void UIManager::HideEndScreens() {
    _gameOver->SetVisible(false);
}

} // namespace game::speedrungame
