#pragma once

#include "engine/core/Math.h"
#include "engine/scene/SingletonMB.h"

namespace game::endless {

/// The box of the visible play area, in world units, by which a cleared screen is told.
class ScreenBounds final : public engine::SingletonMB<ScreenBounds> {
public:
    engine::Bounds bound;

    bool Contains(engine::Vec3 point) const {
        return glm::all(glm::greaterThanEqual(point, bound.min)) &&
               glm::all(glm::lessThanEqual(point, bound.max));
    }
};

} // namespace game::endless
