#pragma once

#include "engine/ui/Widget.h"
#include "match/core/objects/FallingObjectData.h"
#include "ui_toolkit/theme/Palette.h"

#include <vector>

namespace game {

class DangerIndicator;
class FallingObjectBehaviour;
class Hole;
class UIFloatingText;
class UIHoleNames;
class UIIndicator;

/// Marks at the screen's edge what is out of sight: rivals, hunters, power-ups, the mission's landmark;
/// names the holes in sight; and keeps all of that, and the numbers over the player's hole, apart and clear
/// of the HUD. The markers stand still while this component is disabled.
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

    /// Nothing is put over it while it is on show.
    void KeepClear(ui::Rect& widget);
    /// Places them over the player's hole each frame.
    void SetFloatingText(UIFloatingText& texts);

private:
    void Build() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    UIIndicator& AddMarker();
    /// The HUD and the crowns.
    void ClaimFixedRoom();
    void ArrangeAroundPlayer();

    engine::Ref<DangerIndicator> _dangerIndicator;
    engine::Ref<UIHoleNames> _names;
    engine::Ref<UIFloatingText> _floatingText;
    std::vector<engine::Ref<ui::Rect>> _keptClear;
    std::vector<engine::Ref<UIIndicator>> _indicators;
    /// Kept between frames for its capacity.
    std::vector<ui::Area> _takenAreas;
};

} // namespace game
