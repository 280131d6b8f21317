#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

class UICountdown;

/// The match HUD's banner that tells the player to collect the event's canes. It shows only in a match on
/// the event's map, and elsewhere takes no room. It gives way to the countdown's numbers, which may cover it.
class SeasonalEventObjectiveView final : public ui::Placeable<SeasonalEventObjectiveView> {
public:
    /// Points, high enough for one line at the smallest font.
    static constexpr engine::Vec2 SIZE{250, 44};

    explicit SeasonalEventObjectiveView(UICountdown* countdown = nullptr);

private:
    void Build() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<UICountdown> _countdown;
    engine::Ref<ui::CanvasGroup> _group;
};

} // namespace game
