#pragma once

#include "progression/missions/Mission.h"
#include "ui_toolkit/theme/Meters.h"

namespace game {

/// One mission in the HUD: its text over a bar.
class InGameMissionViewer final : public ui::Placeable<InGameMissionViewer> {
public:
    void Initialization(std::string text, int fillValue);
    void UpdateFillProgress(int value);
    /// Pops the check mark up, unless it is there already.
    void MissionCompleteAnimation();

private:
    void Build() override;

    engine::Ref<ui::Label> _missionLabel;
    engine::Ref<theme::ProgressBar> _fillBar;
    engine::Ref<ui::Image> _checkmark;
    int _fillValue = 1;
};

/// Follows the counters during a match, shows how far each mission is, and marks it as complete.
class InGameMissionProgress final : public ui::Placeable<InGameMissionProgress> {
private:
    void Build() override;
    void OnCreate() override;
    void OnStart() override;

    /// `driver` is the field of a mission that has to name `source` for it to advance.
    template <class Source>
    void Advance(Source Mission::*driver, Source source, int value);

    engine::Ref<engine::SceneObject> _rows;
    std::vector<engine::Ref<InGameMissionViewer>> _viewers;
};

} // namespace game
