#pragma once

#include "ui_toolkit/theme/Meters.h"

namespace game::speedrungame {

/// How much of the map has been eaten, over the player's record.
class UIProgressionSpeedRun final : public ui::Placeable<UIProgressionSpeedRun> {
public:
    /// 0..1.
    void SetProgression(float share);
    void SetBest(float percent);
    void SetColor(engine::Color color);

private:
    void Build() override;

    engine::Ref<theme::ProgressBar> _progressionImage;
    engine::Ref<ui::Label> _bestScoreText;
};

/// "12.34%" for 0.1234.
std::string ShareText(float share);

} // namespace game::speedrungame
