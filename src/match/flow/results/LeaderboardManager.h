#pragma once

#include "engine/ui/Rect.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

class LeaderBoard;

/// The world ranking after a timed match. There is no server: the rank follows from the player's crowns or
/// XP, and the other names are made up.
class LeaderboardManager final : public ui::Placeable<LeaderboardManager> {
public:
    static inline engine::Ref<LeaderboardManager> Instance;

    /// A score is a hundred times the crowns or XP. The best rank is 1.
    static int GetRankWithScore(int score);

    LeaderBoard& Leaderboard() const { return *_leaderBoard; }
    /// Climbs from where the player stood when the match began.
    void ShowLeaderBoard();
    void DeactivateLeaderboards();

private:
    void Build() override;
    void OnCreate() override { Instance = this; }

    void AnimReceptionPoints();
    /// `share` of the count-up is done.
    void UpdateValues(double share);

    engine::Ref<LeaderBoard> _leaderBoard;
    int _pastScore = 0;
    int _newScore = 0;
    int _pastRank = 0;
    int _newRank = 0;
    int _lastRankShowed = 0;
};

} // namespace game
