#pragma once

#include "engine/ui/Image.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

/// Goes on an event chest, and keeps an icon at the screen's edge while the chest is out of sight.
class ChestIndicator final : public engine::Component {
public:
    /// Makes the icon below `markers`, which covers the screen, and returns it.
    engine::SceneObject& Init(engine::SceneObject& markers);
    void Clean();

private:
    void OnLateUpdate() override;

    engine::Ref<ui::Image> _icon;
    bool _disabled = true;
};

} // namespace game
