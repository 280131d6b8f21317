/*
 * Scrolls a texture by moving a window over it: OnUpdate places and sizes the window in units of
 * the texture, and Paint draws what it covers.
 */
#include "match/flow/hud/UIRawImageTextureOffsetAnim.h"

#include "engine/core/Time.h"
#include "engine/ui/Rect.h"

namespace game {

using namespace engine;

void UIRawImageTextureOffsetAnim::OnUpdate() {
    const Vec3 scale = Object().LocalScale();
    // The fraction stays in 0..1 for negative rates too: 0.02 - 0.05 becomes 0.97. With a size of
    // at most 1, the window never reaches past the second copy on either axis.
    _windowStart = glm::fract(_windowStart + uvAnimationRate * Time::Delta());
    // The window narrows with the object's scale, which keeps the stripes' size; the lower limit
    // keeps Paint from dividing by zero.
    _windowSize = glm::clamp(Vec2(fillAmount, scale.y) * whRatio, 0.0001f, 1.0f);
    Object().SetLocalScale({fillAmount, scale.y, scale.z});
}

void UIRawImageTextureOffsetAnim::Paint(DrawList& list, Brush brush) {
    // Textures do not repeat, so the window is drawn as the pieces that it cuts from four copies.
    const ui::Area area = GetRect().LocalArea();
    for (const Vec2& copy : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 from = glm::max(_windowStart, copy);
        const Vec2 to = glm::min(_windowStart + _windowSize, copy + 1.0f);
        if (from.x < to.x && from.y < to.y) {
            const Vec2 low = (from - _windowStart) / _windowSize;
            const Vec2 high = (to - _windowStart) / _windowSize;
            const Sprite piece(Picture{_texture, {from - copy, to - copy}}, Vec2(1));
            list.Add(piece, {area.At({low.x, 1 - high.y}), area.At({high.x, 1 - low.y})}, brush);
        }
    }
}

} // namespace game
