#pragma once

#include "engine/ui/Widget.h"
#include "match/core/objects/FallingObjectData.h"
#include "ui_toolkit/theme/Palette.h"

#include <vector>

namespace game {

class DangerIndicator;
class FallingObjectBehaviour;
class Hole;
class UIIndicator;

/// Marks at the screen's edge what is out of sight: rivals, hunters, power-ups, the mission's landmark.
/// The markers stand still while this component is disabled.
class UIIndicatorManager final : public ui::Placeable<UIIndicatorManager> {
public:
    /// Before the match, and while the map's missions are live, this disables the component: enable it when
    /// play begins.
    void AddIndicator(Hole& target);
    UIIndicator& AddPowerupIndicator(engine::SceneObject& powerup);
    void AddIndicatorForMission();
    /// The first one still on the map, if any.
    static FallingObjectBehaviour* GetUniquieObject(UniqueObject objectTag);

    void AddDangerIndicator(Hole& hunter);
    void RemoveDangerIndicator(Hole& hunter);

private:
    void Build() override;
    void OnLateUpdate() override;
    UIIndicator& AddMarker();

    engine::Ref<DangerIndicator> _dangerIndicator;
    std::vector<engine::Ref<UIIndicator>> _indicators;
    /// Kept between frames for its capacity.
    std::vector<ui::Area> _takenAreas;
};

} // namespace game
