#include "ui_toolkit/components/UICutoutMask.h"

namespace game {

using namespace engine;

void UICutoutMask::Paint(DrawList& list, Brush brush) {
    // A ring round the hole, thick enough to reach every corner of the rectangle and clipped to it.
    const ui::Area area = GetRect().ScreenArea();
    const Clip hole = std::exchange(brush.clip, Clip{area}).value_or(Clip{});
    const float thickness = glm::length(area.United(hole.rect).Size());
    const float radius = std::min({hole.radius, hole.rect.Width() / 2, hole.rect.Height() / 2});
    brush.transform = Mat4(1);
    list.Add(Shape{.radius = radius + thickness, .ring = thickness}, hole.rect.Grown(thickness), brush);
}

} // namespace game
