#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "match/core/objects/FallingObject.h"

namespace game {

struct SwallowableDef {
    /// A model of the library, with its origin at its foot.
    std::string model;
    FallingObjectData data;
    /// Relative to the parent.
    engine::Vec3 position{0};
    float yaw = 0;
    float scale = 1;
    std::optional<engine::Color> tint;
};

/// Makes one object, named for its model, that holds the model's renderer, a collider that fits the model, a
/// body at rest and the FallingObject. Throws AssetError for an unknown model.
FallingObject& MakeSwallowable(engine::SceneObject& parent, const SwallowableDef& def);

/// Makes the unseen floor that swallowable things stand on, with its top at the parent's height. The look of
/// the ground is the map's own.
engine::SceneObject& MakeGround(engine::SceneObject& parent, float side = 1000);

} // namespace game
