#pragma once

#include "engine/core/Check.h"

namespace engine {

/// Base of something there is one of while the application runs. Whoever assembles the application owns it
/// and hands it what it depends on; everyone else reaches it through `T::Get()`.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return _current != nullptr; }
    static T& Get() {
        Check(Exists(), "A service was used while it is not running");
        return static_cast<T&>(*_current);
    }

protected:
    Service() {
        Check(!Exists(), "A service was started twice");
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

} // namespace engine
