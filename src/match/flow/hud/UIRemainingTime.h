#pragma once

#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

/// Pops up for three seconds to say how long is left.
class UIRemainingTime final : public ui::Placeable<UIRemainingTime> {
public:
    void ShowRemainingTime(int seconds);
    void Hide();

private:
    void Build() override;

    engine::Ref<engine::SceneObject> _content;
    engine::Ref<ui::Label> _remainingTimeText;
};

} // namespace game
