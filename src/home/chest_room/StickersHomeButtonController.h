#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace game {

/// The home's stickers button, which slides in from the left edge while the plain home is in front, with a
/// badge and a shine while a new sticker waits. It stands in for the footer's stickers tab once that tab
/// opens the daily missions, so it is there only with daily missions on and sticker collections live.
class StickersHomeButtonController final : public engine::ui::Placeable<StickersHomeButtonController> {
public:
    /// Daily missions on, the sticker album there and switched on, and enough games played; a complete album
    /// is still looked at.
    static bool IsWanted();

    void CheckAndShow();
    void Show();
    void Hide();
    bool IsIn() const;
    bool HasBadge() const { return _badge->Object().IsActiveSelf(); }

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyBadge();
    void EndShine();

    engine::Ref<engine::ui::Rect> _content;
    engine::Ref<engine::ui::Rect> _badge;
    engine::Ref<engine::ui::Image> _shiny;
    engine::Tween _seq;
    engine::Tween _move;
};

} // namespace game
