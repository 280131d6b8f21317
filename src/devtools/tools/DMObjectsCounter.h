#pragma once

#include "engine/scene/Component.h"
#include "match/core/objects/FallingObjectData.h"

namespace game {

/// Counts the swallowable objects of one daily-mission type in the loaded scenes, those switched on.
class DMObjectsCounter : public engine::Component {
public:
    DMObjectType _type = DMObjectType::None;

    /// Also logs "Trees 14". None counts the objects without a type.
    int Count() const;
};

} // namespace game
