#pragma once

#include "match/flow/results/ContinueGroup.h"

#include <vector>

namespace game {

class Confetti;
class LeaderboardPlayerSlot;

/// The world leaderboard's screen. The player's row stays in the middle while the others slide past it; a
/// climb can pass thousands of them, so a few rows are filled again and again. Whatever the place, the ranks
/// on show run on without a gap, and no row lies behind the player's.
class LeaderBoard final : public ui::Placeable<LeaderBoard> {
public:
    /// Who is listed. A place counts rows upward from where the player starts, which is 0.
    struct Standings {
        std::string playerName;
        int pastRank = 1;
        int pastScore = 0;
        int botsBelow = 0;
        int botsAbove = 0;
        /// First those below, then those above; used again when they run out.
        std::vector<std::string> names;
        /// What the player's score is counted up to.
        int scoreShowed = 0;
    };

    /// Opens the screen.
    void Create(Standings standings);
    /// `place` counts the rows passed so far, and may lie between two of them; the player shows its rank.
    void ShowProgress(double place, int scoreToShow);
    /// The player's row stands out while the climb lasts, then the board celebrates a climb.
    void StartAnim(int newRank, float seconds);
    ContinueGroup& Buttons() const { return *_buttons; }

private:
    void Build() override;
    void FitUnderHeader();
    /// Brings that place, which may lie between two rows, to the middle.
    void ScrollTo(double place);

    Standings _standings;
    engine::Ref<ui::Rect> _title;
    engine::Ref<ui::Rect> _container;
    engine::Ref<LeaderboardPlayerSlot> _playerSlot;
    std::vector<engine::Ref<LeaderboardPlayerSlot>> _botSlots;
    engine::Ref<ContinueGroup> _buttons;
    engine::Ref<Confetti> _confetti;
};

} // namespace game
