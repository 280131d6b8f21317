#pragma once

#include "match/flow/ModeUIManager.h"

namespace game {
class LeaderboardManager;
class LevelStatsPanel;
class UIDeath;
} // namespace game

namespace game::defaultgame {

class RankingScreen;

/// The screens of the timed match: `scene.Create("UI").Add<UIManager>()` makes them all.
class UIManager final : public ModeUIManager {
public:
    static inline engine::Ref<UIManager> Instance;

    /// From 0; -1 until the match ends.
    int endGamePosition = -1;
    bool eaten = false;

    UIDeath& DeathComponent() const;

    bool IsDeathPanelShowing() const override;
    void SetKiller(const Hole& killer) override;
    void SetLeaderboard(const BaseGameManager::Holes& holes) override;
    void OnGameEnd(bool wasEaten, int position) override;
    void ShowHalfTime(int timeLeft) override;

    /// The way home, unless the player is first offered revenge.
    void CALLBACK_Button_AfterLeaderBoard();
    void CALLBACK_Button_Revenge();

private:
    void Build() override;
    void OnCreate() override;
    bool ShowsTutorial() const override;
    bool ShowsMatchmaking() const override { return true; }

    // In UIManagerResults.cpp.
    void AddEndScreens();
    void ShowGameOver(bool wasEaten, int position) override;
    void ShowRevenge(std::string message);
    bool OpenMilestone() override;
    void HideEndScreens() override;

    engine::Ref<UIDeath> _death;
    engine::Ref<engine::SceneObject> _results;
    /// Made when the match ends.
    engine::Ref<RankingScreen> _gameOver;
    engine::Ref<LeaderboardManager> _leaderboard;
    engine::Ref<LevelStatsPanel> _levelStats;
};

} // namespace game::defaultgame
