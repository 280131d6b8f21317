#pragma once

#include "ui_toolkit/theme/Meters.h"

namespace game::endless {

/// The level bar: it eases toward its target, a share of the level's requirement, at 5 a second of game time,
/// and writes "progress / requirement" across its middle.
class LevelSlider final : public ui::Placeable<LevelSlider> {
public:
    /// The target, 0 to 1; past 1 the bar stays full.
    float value = 0;

    float Shown() const { return _bar->Value(); }
    /// Both texts are already short numbers.
    void SetTexts(std::string progress, std::string requirement);
    /// Fills at once, to `target`.
    void Snap(float target);

private:
    void Build() override;
    void OnUpdate() override;

    std::string _progress = "0";
    std::string _requirement = "0";
    engine::Ref<theme::ProgressBar> _bar;
};

} // namespace game::endless
