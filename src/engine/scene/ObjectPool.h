#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Keeps copies of a template as its children and grows when it finds none free. A copy is free while it
/// is switched off: to give one back, switch it off.
class ObjectPool : public Component {
public:
    static constexpr int DEFAULT_SIZE = 24;

    explicit ObjectPool(Template make, int initialSize = DEFAULT_SIZE, int reallocationSize = DEFAULT_SIZE);

    /// A free copy, switched on.
    SceneObject& GetNext();
    template <class T>
    T& GetNext() {
        return *Ref<T>(GetNext().Get<T>());
    }
    /// Switches every copy off.
    void ResetAll();

private:
    void OnStart() override;
    void Reallocate();
    SceneObject* Probe();

    Template _template;
    int _initialSize;
    int _reallocationSize;
    std::vector<Ref<SceneObject>> _pool;
    /// The slot last handed out.
    int _index = -1;
};

} // namespace engine
