/*
 * Derives the picture's size from the surface's.
 */
#include "engine/platform/Screen.h"

namespace engine {

void Screen::SetSurfaceSize(IVec2 size) {
    _surfaceSize = glm::max(size, IVec2(1));
    const Vec2 room(_surfaceSize);
    // A surface of 1000 by 1000 gives 750 by 1000.
    const IVec2 picture(RoundToInt(std::min(room.x, room.y * WIDEST_ASPECT)),
                        RoundToInt(std::min(room.y, room.x / NARROWEST_ASPECT)));
    // Stored before firing, so that listeners read the new size.
    if (std::exchange(_size, picture) != picture) {
        Resized.Fire();
    }
}

} // namespace engine
