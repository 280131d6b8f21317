#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Looks a component up once and remembers it.
template <class T>
class CachedComponentModel {
public:
    T* Value() const { return _cachedComponent.Get(); }

    T* Initialize(engine::SceneObject& object) {
        if (!_cachedComponent) {
            _cachedComponent = object.Get<T>();
        }
        return Value();
    }

private:
    engine::Ref<T> _cachedComponent;
};

} // namespace game
