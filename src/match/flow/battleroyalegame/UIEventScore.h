#pragma once

#include "ui_toolkit/theme/Meters.h"

#include <vector>

namespace game {
class UIEventEatChest;
}

namespace game::battleroyalegame {

/// A count of chests for the top of the HUD. It starts hidden, and stays so while no battle royale has
/// chests.
class UIEventScore final : public ui::Placeable<UIEventScore> {
public:
    /// What makes room for it.
    std::vector<engine::Ref<engine::SceneObject>> onScreenMoveUI;
    engine::Ref<UIEventEatChest> eatChest;

    int Points() const { return _points; }
    void Init();
    void IncrementScore();

private:
    void Build() override;
    void ShowCount();

    int _points = 0;
    engine::Ref<theme::Counter> _txtChestCount;
};

} // namespace game::battleroyalegame
