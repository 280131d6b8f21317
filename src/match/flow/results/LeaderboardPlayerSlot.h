#pragma once

#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

/// A row of the world leaderboard.
class LeaderboardPlayerSlot final : public ui::Placeable<LeaderboardPlayerSlot> {
public:
    explicit LeaderboardPlayerSlot(bool isPlayer) : _isPlayer(isPlayer) {}

    int Rank() const { return _rank; }
    void Init(std::string name, int rank, int score);
    void UpdateMe(int scoreToShow, int rankToShow);
    void HighLightMe();
    /// Ends with a bump that the player can feel.
    engine::Routine DeLightMe(float delay);
    void GotToPosition(float posYGoal, float timing, float delay);

private:
    void Build() override;

    bool _isPlayer;
    int _rank = 0;
    engine::Ref<ui::Label> _textName;
    engine::Ref<ui::Label> _textRank;
    engine::Ref<ui::Label> _textScore;
};

} // namespace game
