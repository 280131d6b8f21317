#pragma once

#include <utility>

namespace engine {

/// Puts every Static back to its first value. The application calls this as it shuts down.
void ResetStatics();

namespace detail {

class StaticBase {
public:
    StaticBase(const StaticBase&) = delete;
    StaticBase& operator=(const StaticBase&) = delete;

protected:
    StaticBase();
    ~StaticBase() = default;

private:
    friend void engine::ResetStatics();

    virtual void Reset() = 0;

    StaticBase* _next;
};

} // namespace detail

/// A static variable that lasts one run of the application, so that a process can boot the game twice.
/// It starts as T{}; put other first values in a struct. Refs and Signals empty themselves and need none.
///
///     static inline engine::Static<bool> ToReset;
template <class T>
class Static final : detail::StaticBase {
public:
    Static() = default;

    Static& operator=(T value) {
        _value = std::move(value);
        return *this;
    }
    operator const T&() const { return _value; }
    T& operator*() { return _value; }
    T* operator->() { return &_value; }

private:
    void Reset() override { _value = T{}; }

    T _value{};
};

} // namespace engine
