#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// For OnCreate of a manager that there is one of for the whole run: the first survives scene loads, and a
// later one takes its object away with it. Both answer whether `self` is that first one.

inline bool KeepAsOnly(Component& self, const Component* first) {
    if (first && first != &self) {
        self.Object().Destroy();
        return false;
    }
    self.Object().KeepAcrossScenes();
    return true;
}

/// Also makes it the `instance`.
template <class T>
bool KeepAsOnly(T& self, Ref<T>& instance) {
    if (!instance) {
        instance = self;
    }
    return KeepAsOnly(self, instance.Get());
}

} // namespace engine
