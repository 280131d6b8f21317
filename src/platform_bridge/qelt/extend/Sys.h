#pragma once

#include "engine/scene/SceneObject.h"

namespace game::Qelt::Extend::Sys {

/// A descendant of that name, active or not. An object's own children are tried before any of theirs.
inline engine::SceneObject* FindChild(const engine::SceneObject& parent, std::string_view name) {
    engine::SceneObject* found = parent.FindChild(name);
    for (int i = 0; !found && i < parent.ChildCount(); ++i) {
        found = FindChild(parent.Child(i), name);
    }
    return found;
}

} // namespace game::Qelt::Extend::Sys
