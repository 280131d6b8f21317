#pragma once

#include "match/flow/results/GameOverScreen.h"
#include "ui_toolkit/theme/Meters.h"

#include <vector>

namespace game::speedrungame {

/// Counts the eaten share up, and lights each row of the reward ladder that it reaches.
class UIGameOverSpeedRun final : public GameOverScreen {
public:
    static inline engine::Ref<UIGameOverSpeedRun> Instance;

    /// 0..1.
    void SetScore(float score) { _score = score; }
    void SetColor(engine::Color color);
    void Show();

private:
    void Build() override;
    void OnCreate() override { Instance = this; }
    void AddLadder();

    void ShowShare(float share);
    /// `index` is that of the reward tables.
    void SetSelectedRewardSpeedRun(int index);

    float _score = 0;
    engine::Color _color;
    /// The best row lit so far; one past the last while there is none.
    int _selected = 0;

    engine::Ref<ui::Image> _prize;
    engine::Ref<theme::ProgressBar> _progressionImage;
    engine::Ref<ui::Label> _progressionText;
    engine::Ref<ui::Label> _rewardText;
    /// In the order of the reward tables, which is also from the top down.
    std::vector<engine::Ref<ui::Image>> _scaleObjects;
};

} // namespace game::speedrungame
