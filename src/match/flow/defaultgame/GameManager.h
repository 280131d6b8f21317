#pragma once

#include "match/flow/ModeGameManager.h"
#include "match/flow/defaultgame/EventGame.h"
#include "match/flow/scenario/LeaderboardScenario.h"

namespace game {
class MatchClock;
}

namespace game::defaultgame {

/// The timed match: the most points when the clock runs out wins. It also runs the event mode, and the
/// onboarding map, where the rivals come late and stay smaller than the player.
///
/// GameManagerSetUp.cpp has what happens before play.
class GameManager final : public ModeGameManager {
public:
    static inline engine::Ref<GameManager> InstanceMode;

    /// `rank` counts from 0.
    static int GetStarRewardByRank(int rank);

    std::optional<int> SecondsLeft() const override;

    void GameInit() override;
    void GameStart() override;
    void ProcessCapture(FallingObjectBehaviour& fob, int holeId) override;
    void ProcessKill(int killerHoleId, int victimHoleId) override;
    void ActivateMoreTimePowerup(int timeToAdd) override;
    bool IsTimeBasedMode() const override { return true; }
    void FinishGame() override;

private:
    static constexpr int BOT_COUNT = 6;

    void Build() override;
    void OnCreate() override;
    engine::Routine Load() override;
    int TotalPlayerCount() const override { return BOT_COUNT + 1; }
    void GameEndInternal(bool eaten, int position) override;
    HoleSizingConfigProvider::XpTable XpTable() const override;
    void OnHoleLevelUp(int level) override;

    /// Gives the rank that the bots are matched to.
    int InitializePlayer(const SpawnGroup& group);
    SkinList InitializeBots(const SpawnPoints& points, int crownRank);
    void SpawnEnemies();
    void KeepEnemiesBelow(int level);
    engine::Routine OpenRebornStartPopup(SkinList skins);

    void ApplyPointsBalancingDecorator();
    void CountPlayerCapture(FallingObject& fo);
    /// While the kill banner is live, the points arrive with it.
    void PayForKill(Hole& killer, int points);
    void ReportPlayerKill() const;
    Holes RankedHoles() const;
    static void ReportFinish(int position);

    engine::Ref<MatchClock> _clock;
    std::optional<LeaderboardScenario> _leaderboardScenario;
    EventGame _event;
    bool _isOnboarding = false;
};

} // namespace game::defaultgame
