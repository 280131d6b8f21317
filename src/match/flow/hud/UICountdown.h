#pragma once

#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

/// 3, 2, 1, go; with the map's missions underneath while those are live.
class UICountdown final : public ui::Placeable<UICountdown> {
public:
    bool IsShowing() const { return _content->Object().IsActiveSelf(); }
    void Show();
    void Hide();
    /// 0 and below is the start word.
    void SetCountdown(int countdown);
    /// Where the numbers show, for whatever keeps clear of them.
    ui::Rect& Stage() const { return *_stage; }

private:
    void Build() override;

    engine::Ref<ui::Rect> _content;
    engine::Ref<ui::Rect> _stage;
    engine::Ref<ui::Label> _countdownText;
    engine::Ref<ui::Rect> _missions;
};

} // namespace game
