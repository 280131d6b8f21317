#pragma once

#include "engine/ui/Button.h"
#include "ui_toolkit/theme/Palette.h"

#include <vector>

namespace game {

class BuffsController;

/// A row with a button for each kind of booster that the player has left.
class UIBuffsPanel final : public ui::Placeable<UIBuffsPanel> {
public:
    void Initialize(BuffsController& core);
    void UpdateButtons();

private:
    void Build() override;

    engine::Ref<BuffsController> _core;
    /// In the order of BuffType.
    std::vector<engine::Ref<ui::Button>> _buttons;
};

} // namespace game
