#pragma once

#include "engine/core/Check.h"

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

class Tracked;

/// Names one Tracked object by index and generation, and knows whether it still exists. Whatever calls
/// back later (a subscription, a tween, a delayed call) takes one, so `this` is the usual argument.
class Owner {
public:
    constexpr Owner() = default;
    Owner(const Tracked* object);
    Owner(const Tracked& object) : Owner(&object) {}

    bool IsAlive() const { return _generation != 0 && _generations[_index] == _generation; }
    bool operator==(const Owner&) const = default;

private:
    friend class Tracked;

    static std::uint32_t* _generations;

    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

/// Base (or member) of anything that can own callbacks or be held by a Ref. Main thread only.
class Tracked {
public:
    Tracked();
    ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Empties every Ref to this object and drops every callback it owns so far.
    void Revoke();

private:
    friend class Owner;

    Owner _self;
};

inline Owner::Owner(const Tracked* object) {
    if (object) {
        *this = object->_self;
    }
}

/// A pointer that reads as empty once its target is gone. Going through an empty one is fatal.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _owner(target) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return _owner.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _owner.IsAlive(); }
    T* operator->() const {
        Check(_owner.IsAlive(), "An empty Ref was used");
        return _target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Owner _owner;
};

} // namespace engine
