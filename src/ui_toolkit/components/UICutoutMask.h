#pragma once

#include "engine/ui/Graphic.h"

namespace game {

/// Fills its rectangle with its colour, but only outside the nearest Mask above it: a dim with a spotlight.
class UICutoutMask : public engine::ui::Placeable<UICutoutMask, engine::ui::Graphic> {
public:
    void Paint(engine::DrawList& list, engine::Brush brush) override;
};

} // namespace game
