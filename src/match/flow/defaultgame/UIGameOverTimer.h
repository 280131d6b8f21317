#pragma once

#include "match/core/BaseGameManager.h"
#include "match/flow/results/GameOverRank.h"
#include "match/flow/results/GameOverScreen.h"

namespace game {
class PlaceBanner;
}

namespace game::defaultgame {

/// The final ranking of a timed match, under the player's place or, once those are live, a statistic.
class RankingScreen : public GameOverScreen {
public:
    /// Best first; before Show.
    void SetLeaderboard(const BaseGameManager::Holes& holes);
    virtual void Show(bool eaten) = 0;

protected:
    explicit RankingScreen(GameOverRank::Look look) : _look(look) {}

    void Build() override;
    void ShowRanking(bool eaten, float titleHeight);
    ui::Rect& Card() const { return *_card; }

private:
    GameOverRank::Look _look;
    int _playerPosition = 0;
    engine::Ref<PlaceBanner> _banner;
    engine::Ref<ui::Rect> _card;
    std::vector<engine::Ref<GameOverRank>> _ranks;
};

/// Without the world leaderboard.
class UIGameOverTimer final : public RankingScreen {
public:
    UIGameOverTimer() : RankingScreen(GameOverRank::Look::Colored) {}

    void Show(bool eaten) override;

private:
    void OnContinue() override;
};

/// Leads to the world leaderboard, after a while by itself.
class UIGameOverTimer2 final : public RankingScreen {
public:
    static constexpr float TOTAL_WAIT_SECONDS = 10;

    UIGameOverTimer2() : RankingScreen(GameOverRank::Look::Plain) {}

    void Show(bool eaten) override;
    void CALLBACK_BUTTON_Continue();

private:
    void Build() override;
    void OnContinue() override { CALLBACK_BUTTON_Continue(); }
    void OnDouble() override;
    engine::Routine AutoAdvance();

    engine::Ref<ui::Rect> _countdown;
    engine::Ref<ui::Image> _countdownImage;
};

} // namespace game::defaultgame
