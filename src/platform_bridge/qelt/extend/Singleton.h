#pragma once

#include "engine/core/Static.h"

#include <memory>
#include <mutex>

namespace game::Qelt::Extend {

/// Base of a plain object that is made on first use.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    /// When making it throws, the next call tries again.
    static T& Instance() {
        const std::scoped_lock lock(_lock);
        if (!*_instance) {
            auto created = std::make_unique<T>();
            static_cast<Singleton&>(*created).OnSingletonInit();
            _instance = std::move(created);
        }
        return **_instance;
    }

    static void Dispose() {
        const std::scoped_lock lock(_lock);
        _instance->reset();
    }

private:
    virtual void OnSingletonInit() {}

    static inline engine::Static<std::unique_ptr<T>> _instance;
    static inline std::mutex _lock;
};

} // namespace game::Qelt::Extend
