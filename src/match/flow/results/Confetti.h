#pragma once

#include "engine/ui/Graphic.h"
#include "ui_toolkit/theme/Palette.h"

#include <vector>

namespace game {

/// Scraps of paper, shot up from both sides of its rectangle, that flutter down across it.
class Confetti final : public ui::Placeable<Confetti, ui::Graphic> {
public:
    void Burst(float delay = 0);

    void Paint(engine::DrawList& list, engine::Brush brush) override;

private:
    struct Scrap {
        /// In shares of the rectangle: where it starts, and how far the shot carries it.
        engine::Vec2 start;
        engine::Vec2 reach;
        /// Shares of the rectangle, and radians, a second.
        float sinking;
        float spin;
        engine::Color color;
    };

    std::vector<Scrap> _scraps;
    float _seconds = 0;
};

} // namespace game
