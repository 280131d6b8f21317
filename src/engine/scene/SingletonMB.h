#pragma once

#include "engine/scene/SceneObject.h"

#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {
void WarnOfDuplicateSingleton(const std::type_info& type);
}

/// Base of a component that there is meant to be one of. It only finds that one: whether it survives scene
/// loads, and what becomes of a duplicate, is for T to say in OnCreate.
template <class T, class Base = Component>
class SingletonMB : public Base {
public:
    /// The oldest T on an active object, or none; cheap either way. Once found, it stays the instance for as
    /// long as it lives, switched on or not.
    static T* Instance() {
        if (!_instance) {
            _instance = FindInstance();
        }
        return static_cast<T*>(_instance.Get());
    }

    static void SetActive(bool active) {
        if (T* instance = Instance()) {
            instance->Object().SetActive(active);
        }
    }

protected:
    template <class... Args>
    explicit SingletonMB(Args&&... args) : Base(std::forward<Args>(args)...) {
        std::erase(_candidates, nullptr);
        _candidates.emplace_back(this);
    }

    virtual void OnDestroySpecific() {}

    void OnDestroy() override {
        OnDestroySpecific();
        Base::OnDestroy();
    }

private:
    static Component* FindInstance() {
        Component* first = nullptr;
        for (const Ref<Component>& candidate : _candidates) {
            if (!candidate || !candidate->Object().IsActive()) {
                continue;
            }
            if (first) {
                detail::WarnOfDuplicateSingleton(typeid(T));
                break;
            }
            first = candidate.Get();
        }
        return first;
    }

    static inline Ref<Component> _instance;
    /// A T is listed from its construction on, so its constructor must not ask for the instance.
    static inline std::vector<Ref<Component>> _candidates;
};

} // namespace engine
