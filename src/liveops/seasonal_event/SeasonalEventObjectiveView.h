#pragma once

#include "engine/ui/Rect.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

/// The match HUD's banner that tells the player to collect the event's canes. It shows only in a match on
/// the event's map, and elsewhere takes no room.
class SeasonalEventObjectiveView final : public ui::Placeable<SeasonalEventObjectiveView> {
public:
    /// Points, high enough for one line at the smallest font.
    static constexpr engine::Vec2 SIZE{250, 44};

private:
    void Build() override;
    void OnStart() override;
};

} // namespace game
