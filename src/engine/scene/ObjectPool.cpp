#include "engine/scene/ObjectPool.h"

#include "engine/core/Collections.h"

namespace engine {

ObjectPool::ObjectPool(Template make, int initialSize, int reallocationSize)
    : _template(std::move(make)), _initialSize(initialSize), _reallocationSize(reallocationSize) {
    Check(reallocationSize >= 1, "A pool must be able to grow");
}

void ObjectPool::OnStart() {
    if (_pool.empty() && _initialSize > 0) {
        Reallocate();
    }
}

SceneObject& ObjectPool::GetNext() {
    SceneObject* copy = Probe();
    while (!copy) {
        Reallocate();
        copy = Probe();
    }
    copy->SetActive(true);
    return *copy;
}

SceneObject* ObjectPool::Probe() {
    // The stride grows, to get clear of a run of busy copies quickly.
    for (int stride = 1; stride < CountOf(_pool); ++stride) {
        _index = (_index + stride) % CountOf(_pool);
        SceneObject* copy = _pool[_index].Get();
        if (copy && !copy->IsActiveSelf()) {
            return copy;
        }
    }
    return nullptr;
}

void ObjectPool::Reallocate() {
    const Assembly dormantUntilHandedOut;
    const int added = _pool.empty() && _initialSize > 0 ? _initialSize : _reallocationSize;
    for (int i = 0; i < added; ++i) {
        SceneObject& copy = _template(Object());
        copy.SetName("Pool Object " + std::to_string(_pool.size()));
        copy.SetActive(false);
        _pool.emplace_back(copy);
    }
}

void ObjectPool::ResetAll() {
    // By index, because a copy may take another from the pool as it is switched off.
    for (int i = 0; i < CountOf(_pool); ++i) {
        if (SceneObject* copy = _pool[i].Get()) {
            copy->SetActive(false);
        }
    }
}

} // namespace engine
