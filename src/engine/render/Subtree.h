#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace engine {

/// The world box round every model on the object and on those below it that are switched on, if there is any.
std::optional<Bounds> CalculateBounds(SceneObject& root);

/// Plays or stops every emitter on and below the object, also those that are switched off.
void ToggleEmissionRecursive(SceneObject& root, bool enabled);

} // namespace engine
