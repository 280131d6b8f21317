#pragma once

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace game {

/// A place where the word hunt's letter may lie, below its level controller, with the box that the letter
/// fills at its largest. The maps keep every box clear of buildings.
class WordHuntLetterSpawnPointModel final : public engine::Component {
public:
    /// Across, up and deep, as laid out on a map.
    static constexpr engine::Vec3 BOX{12, 6, 12};

    engine::Vec3 boundsSize = BOX;

    engine::Vec3 Center() const { return Object().Position(); }
    /// The box turned as the point is, each side positive.
    engine::Vec3 Size() const { return Abs(Object().Rotation() * boundsSize); }

    static engine::Vec3 Abs(engine::Vec3 vector) { return glm::abs(vector); }
};

} // namespace game
