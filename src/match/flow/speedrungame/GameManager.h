#pragma once

#include "match/flow/ModeGameManager.h"

#include <array>
#include <unordered_map>

namespace game {
class MatchClock;
}

namespace game::speedrungame {

/// Alone against the clock. The score is the share of the map's points that the player has swallowed.
class GameManager final : public ModeGameManager {
public:
    static inline engine::Ref<GameManager> InstanceMode;

    /// A share of the map that reaches a threshold pays the reward with the same index.
    static constexpr std::array STAR_REWARD_TABLE{100, 50, 30, 20, 8, 5, 1, 0};
    static constexpr std::array STAR_REWARD_THRESHOLD_TABLE{0.99f, 0.95f, 0.9f, 0.8f, 0.7f, 0.5f, 0.2f, 0.0f};

    /// Of the highest threshold that the share reaches.
    static int RewardIndexOf(float share);

    /// 0..1; 0 on a map without points.
    float Share() const;
    std::optional<int> SecondsLeft() const override;

    void GameInit() override;
    void GameStart() override;
    void RegisterFallingObject(FallingObject& fo) override;
    void UnregisterFallingObject(FallingObject& fo) override;
    /// Every capture is the player's, even of a thing that fell off the map.
    void ProcessCapture(FallingObjectBehaviour& fob, int holeId) override;
    void ProcessKill(int /*killerHoleId*/, int /*victimHoleId*/) override {}
    void FinishGame() override;

private:
    void Build() override;
    void OnCreate() override;
    void OnUpdate() override;
    engine::Routine Load() override;
    int TotalPlayerCount() const override { return 1; }
    void GameEndInternal(bool eaten, int position) override;

    engine::Routine CountDownAndEquip();
    void Score(const FallingObject& fo);
    void ShowGain();
    void EndIfCleared();

    engine::Ref<MatchClock> _clock;
    /// Of all that has been eaten and all that still can be.
    int _totalPoints = 0;
    /// Those not eaten yet, with what each has added to the total.
    std::unordered_map<const FallingObject*, int> _fallingObjects;
    int _unshownPoints = 0;
    engine::Deadline _nextGainText;
};

} // namespace game::speedrungame
