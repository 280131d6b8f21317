#pragma once

#include "engine/core/Static.h"
#include "match/core/bots/BotHoleController.h"

namespace game {

/// Eats what is near and hunts in between: at first close by and the player for choice, later anyone
/// anywhere. It does not stop for a pause, and it stops growing early enough for the player to outgrow it.
class BotBattleRoyale final : public BotHoleController {
public:
    /// How many of them are hunting the player.
    static inline engine::Static<int> nbTargetPlayer;

    /// Grows from 0 to 1 over the first minute and a half of its life.
    float GetAggressivityRatio() const;
    Hole* TargetHole() const;
    /// `distanceMax` is squared, and 0 for no limit. The priority lapses while two bots hunt the player.
    Hole* FindClosestHole(bool targetPlayersPriorty, float distanceMax) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { ReleaseTargetHole(); }
    bool IsAwake() const override;
    void Think() override;

    void Choose();
    /// Calls take turns: one arms the timer, and the first after it has run out looks for prey.
    void SetTargetHole();
    void StartHunt();
    void Hunt();
    void ReleaseTargetHole();
    bool StandsOn(const engine::SceneObject& object) const;

    engine::Ref<Hole> targetHole;
    /// 0 while it is not armed.
    float agressiveTimer = 0;
    float _timeStart = 0;
    bool _firstTarget = true;
    /// Kept apart from `targetHole`, as the player's hole may be the first to go when the match is left.
    bool _isHuntingPlayer = false;
};

} // namespace game
