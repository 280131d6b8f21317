#pragma once

#include "engine/ui/Canvas.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

/// A hand that drags a figure of eight, for the first seconds of a match.
class UITutorial final : public ui::Placeable<UITutorial> {
public:
    /// It keeps below the map's missions while those are live.
    void Show();

private:
    void Build() override;

    engine::Ref<ui::CanvasGroup> _content;
    engine::Ref<ui::Rect> _hand;
};

} // namespace game
