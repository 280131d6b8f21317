#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

struct Mission;

/// A mission and what it pays, on a card.
class MissionInfoViewer final : public ui::Placeable<MissionInfoViewer> {
public:
    /// None hides it.
    void Initialize(const Mission* mission);

private:
    void Build() override;

    engine::Ref<ui::Image> _missionIcon;
    engine::Ref<ui::Label> _missionNameLabel;
    engine::Ref<ui::Label> _rewardLabel;
};

/// The missions of the match that is about to start.
class MissionInfoDisplay final : public ui::Placeable<MissionInfoDisplay> {
public:
    static bool IsMissionsEnable();

    void Initialize();

private:
    void Build() override;

    std::vector<engine::Ref<MissionInfoViewer>> _viewers;
};

} // namespace game
