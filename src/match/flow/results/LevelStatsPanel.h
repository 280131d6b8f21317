#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/flow/results/LevelStat.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

class LevelStatMilestonePanel;

/// One statistic of the match, and the share of players that it beats. It lies over the timed match's end
/// screens, from the game-over screen through the world leaderboard, and owns the milestone's panel.
class LevelStatsPanel final : public ui::Placeable<LevelStatsPanel> {
public:
    static inline engine::Ref<LevelStatsPanel> Instance;

    /// Picks the statistic and fades in, if the player has played enough games for it.
    void Initialize();
    bool IsShowingDetails() const { return _detailsPanel->Object().IsActiveSelf(); }
    /// The statistic that passed a goal in this match, if any.
    const LevelStat* CurrentStatMilestone() const { return _reachedGoal ? _stat : nullptr; }
    void ShowMilestonePanel(const LevelStat& currentStatMilestone);
    /// Logs where each statistic stands.
    void PrintStuff() const;

private:
    void Build() override;
    void OnCreate() override { Instance = this; }
    void AddSlider();

    /// One at random if there are several.
    const LevelStat* GetStatOverGoal() const;
    const LevelStat& GetHighStat() const;
    /// `betterThan` is a share, 0..1.
    void AnimateToPos(float betterThan);
    void AnimateText(int percent);

    std::vector<LevelStat> _availablePool = LevelStat::Pool();
    const LevelStat* _stat = nullptr;
    bool _reachedGoal = false;

    engine::Ref<ui::CanvasGroup> _detailsPanel;
    engine::Ref<ui::Image> _badge;
    engine::Ref<ui::Label> _nameLabel;
    engine::Ref<ui::Label> _amountLabel;
    engine::Ref<ui::Label> _betterThanPercent;
    engine::Ref<ui::Image> _sliderIndicator;
    engine::Ref<LevelStatMilestonePanel> _milestonePanel;
};

} // namespace game
