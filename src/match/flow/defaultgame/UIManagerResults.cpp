/*
 * Runs the screens after a match, from the ranking to the way home. AddEndScreens makes the
 * lasting ones early, while SetLeaderboard makes the ranking screen once the holes are ranked, and
 * ShowGameOver needs it to be there. Leaving the ranking or the leaderboard ends in one callback,
 * which offers revenge or goes home.
 */
#include "match/flow/defaultgame/UIManager.h"

#include "foundation/analytics/AnalyticsController.h"
#include "foundation/config/Configs.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/modes/GameModeManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/RanksPort.h"
#include "match/flow/defaultgame/UIGameOverTimer.h"
#include "match/flow/results/LeaderBoard.h"
#include "match/flow/results/LeaderboardManager.h"
#include "match/flow/results/LevelStatsPanel.h"
#include "match/flow/results/RevengePanel.h"

namespace game::defaultgame {

using namespace engine;

void UIManager::AddEndScreens() {
    _results = Screens().AddChild<ui::Rect>("results").Object();
    _leaderboard = Screens().AddChild<LeaderboardManager>("leaderboard");
    ContinueGroup& buttons = _leaderboard->Leaderboard().Buttons();
    buttons.Continued.Connect(this, &UIManager::CALLBACK_Button_AfterLeaderBoard);
    buttons.Doubled.Connect(this, [this] { CALLBACK_BUTTON_ReloadGameWithRewardedGlobalLeaderboard(); });
    _levelStats = Screens().AddChild<LevelStatsPanel>("levelStats");
}

// Each call adds another ranking screen below _results, and _gameOver points to the latest.
void UIManager::SetLeaderboard(const BaseGameManager::Holes& holes) {
    if (OptimizationHelper::IsGlobalLeaderboardEnabled()) {
        _gameOver = _results->AddChild<UIGameOverTimer2>("gameOver2");
    } else {
        _gameOver = _results->AddChild<UIGameOverTimer>("gameOver");
    }
    _gameOver->SetLeaderboard(holes);
}

void UIManager::ShowGameOver(bool wasEaten, int /*position*/) {
    _gameOver->Show(wasEaten);
}

void UIManager::CALLBACK_Button_AfterLeaderBoard() {
    // No message means no offer. With AfterFS on, the revenge panel is skipped here even if there
    // is a message.
    auto message = RevengePanel::MessageFor(eaten, endGamePosition);
    if (message && !Configs().startBiggerGameOver.AfterFS) {
        ShowRevenge(std::move(*message));
    } else {
        CALLBACK_BUTTON_ReloadGame();
    }
}

void UIManager::ShowRevenge(std::string message) {
    // Hides the ranking screen but not _results, its parent, so the panel added there can be seen.
    HideEndScreens();
    auto& revenge = _results->AddChild<RevengePanel>("revengePanel");
    revenge.Accepted.Connect(this, &UIManager::CALLBACK_Button_Revenge);
    revenge.Declined.Connect(this, [this] { CALLBACK_BUTTON_ReloadGame(); });
    revenge.Show(std::move(message));
}

void UIManager::CALLBACK_Button_Revenge() {
    BaseGameManager& match = *BaseGameManager::Instance;
    // Reported before the way home is taken, while the match can still give its points and kills.
    AnalyticsController::Instance()->RevengeUsed(static_cast<float>(match.CurrentHole()->Points()),
                                                 match.KillCount(), RanksPort::Get().CachedRank(),
                                                 GameModeManager::Instance->CurrentMode().id);
    match.LoadHomeWithGetBiggerABTest();
}

// Returns false and leaves the screens alone if there is no milestone, so the caller can tell
// whether one was opened.
bool UIManager::OpenMilestone() {
    const LevelStat* milestone = _levelStats->CurrentStatMilestone();
    if (milestone) {
        // Comes first because it also hides _levelStats, which then shows the milestone panel.
        HideEndScreens();
        _levelStats->ShowMilestonePanel(*milestone);
    }
    return milestone != nullptr;
}

// Uses _gameOver without a test, so SetLeaderboard must have run before.
void UIManager::HideEndScreens() {
    _gameOver->SetVisible(false);
    _leaderboard->DeactivateLeaderboards();
    _levelStats->SetVisible(false);
}

} // namespace game::defaultgame
