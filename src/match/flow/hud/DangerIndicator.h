#pragma once

#include "engine/ui/Image.h"
#include "ui_toolkit/theme/Palette.h"

#include <vector>

namespace game {

/// A red arc around the player, on the side that hunters come from.
class DangerIndicator final : public ui::Placeable<DangerIndicator> {
public:
    void AddTarget(engine::SceneObject& hunter);
    void RemoveTarget(engine::SceneObject& hunter);

private:
    /// In degrees anticlockwise from the top of the screen.
    struct Arc {
        float from = 0;
        float sweep = 0;
    };

    void Build() override;
    void OnLateUpdate() override;
    Arc ArcAround(engine::Vec3 player) const;

    engine::Ref<ui::Image> _arc;
    engine::Ref<ui::Image> _sign;
    std::vector<engine::Ref<engine::SceneObject>> _targets;
};

} // namespace game
