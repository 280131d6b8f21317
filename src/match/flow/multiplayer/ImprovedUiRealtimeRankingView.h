#pragma once

#include "match/flow/hud/UIRealTimeRanking.h"

namespace game {

/// A row with the place, the flag, the name and the score each in a column of its own.
class ImprovedUiRealtimeRankingElementView final
    : public ui::Placeable<ImprovedUiRealtimeRankingElementView> {
public:
    void SetValue(const UIRealTimeRanking::GameRank& rank);

private:
    void Build() override;

    engine::Ref<ui::Image> _backgroundImage;
    engine::Ref<ui::Label> _positionText;
    engine::Ref<ui::Image> _flag;
    engine::Ref<ui::Label> _playerText;
    engine::Ref<ui::Label> _scoreText;
};

/// The live ranking among made-up online rivals: the leaders, and below them the player when not among them.
class ImprovedUiRealtimeRankingView : public ui::Placeable<ImprovedUiRealtimeRankingView> {
public:
    using Holes = UIRealTimeRanking::Holes;
    using GameRank = UIRealTimeRanking::GameRank;

    /// The leader first.
    void UpdateRanking(const Holes& holes);
    virtual std::vector<GameRank> ConvertToRanking(const Holes& holes) const = 0;

private:
    void Build() override;

    std::vector<engine::Ref<ImprovedUiRealtimeRankingElementView>> _rankingElements;
    engine::Ref<ImprovedUiRealtimeRankingElementView> _localPlayerElement;
};

class ImprovedUiRealtimeRankingTimer final : public ImprovedUiRealtimeRankingView {
public:
    /// With `useHoleLevel` the rows show levels in place of points.
    explicit ImprovedUiRealtimeRankingTimer(bool useHoleLevel) : _useHoleLevel(useHoleLevel) {}

    std::vector<GameRank> ConvertToRanking(const Holes& holes) const override;

private:
    bool _useHoleLevel;
};

} // namespace game
