#pragma once

#include "match/flow/ModeGameManager.h"

namespace game::battleroyalegame {

/// Twenty holes and no clock. A swallowed hole is out for good, while swallowed things come back.
class GameManager final : public ModeGameManager {
public:
    static inline engine::Ref<GameManager> InstanceMode;

    /// `rank` counts from 0.
    static int GetStarRewardByRank(int rank);

    /// Without extra time and without a starter power-up.
    void GameStart() override;
    void ProcessCapture(FallingObjectBehaviour& fob, int holeId) override;
    void ProcessKill(int killerHoleId, int victimHoleId) override;

private:
    static constexpr int BOT_COUNT = 19;

    void OnCreate() override;
    engine::Routine Load() override;
    int TotalPlayerCount() const override { return BOT_COUNT + 1; }
    FallingObjectBehaviour& AddBehaviourTo(FallingObject& fo) override;
    void GameEndInternal(bool eaten, int position) override;

    void SpawnBots(const SpawnPoints& points, int playerRank);
    void UpdateRanking();
    void Eliminate(Hole& victim);
    void CheckGameOver();
};

} // namespace game::battleroyalegame
