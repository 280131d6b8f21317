#pragma once

#include "engine/core/Time.h"

namespace game {

/// Counts the kills that follow each other closely.
class KillStreak {
public:
    static constexpr float GAME_KILL_COOLDOWN = 5;

    /// Gives the length of the streak that this kill belongs to.
    int AddKill() {
        const float now = engine::Time::Now();
        _consecutiveKillCount = now - _lastKillTime <= GAME_KILL_COOLDOWN ? _consecutiveKillCount + 1 : 1;
        _lastKillTime = now;
        return _consecutiveKillCount;
    }

private:
    float _lastKillTime = 0;
    int _consecutiveKillCount = 0;
};

} // namespace game
