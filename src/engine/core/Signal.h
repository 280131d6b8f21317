#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Calls its listeners at once, in the order they connected. A listener may connect, disconnect, fire the
/// signal again or destroy it; one connected during a call is first heard at the next.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&& other) noexcept {
        Clear();
        _slots = std::move(other._slots);
        return *this;
    }
    ~Signal() { Clear(); }

    /// Listens for as long as `owner` lives.
    void Connect(Owner owner, Listener listener) {
        Rebuild([](const Slot&) { return false; });
        _slots->push_back(std::make_shared<Slot>(Slot{owner, std::move(listener)}));
    }

    template <class Self, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Connect(Self* self, Method method) {
        Connect(self, Listener([self, method](Args... args) { (self->*method)(args...); }));
    }

    /// Removes every listener of `owner`.
    void Disconnect(Owner owner) {
        Rebuild([owner](const Slot& slot) { return slot.owner == owner; });
    }

    void Clear() {
        if (const auto slots = std::exchange(_slots, nullptr)) {
            for (const auto& slot : *slots) {
                slot->owner = {};
            }
        }
    }

    bool HasListeners() const {
        return _slots && std::ranges::any_of(*_slots, [](const auto& slot) { return slot->owner.IsAlive(); });
    }

    void Fire(Args... args) const {
        // The list is never changed while a call holds it: see Rebuild.
        if (const auto slots = _slots) {
            for (const auto& slot : *slots) {
                if (slot->owner.IsAlive()) {
                    slot->listener(args...);
                }
            }
        }
    }

private:
    struct Slot {
        Owner owner;
        Listener listener;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    /// Takes the list for writing, and drops the dead listeners and those that `remove` picks.
    template <class Predicate>
    void Rebuild(Predicate remove) {
        if (_slots.use_count() != 1) {
            _slots = _slots ? std::make_shared<Slots>(*_slots) : std::make_shared<Slots>();
        }
        std::erase_if(*_slots, [&](const auto& slot) {
            if (remove(*slot)) {
                slot->owner = {};
            }
            return !slot->owner.IsAlive();
        });
    }

    std::shared_ptr<Slots> _slots;
};

/// Wraps a callback that someone else will keep, so that it does nothing once `owner` is gone.
template <class Callback>
auto Guarded(Owner owner, Callback callback) {
    return [owner, callback = std::move(callback)](auto&&... args) mutable {
        if (owner.IsAlive()) {
            callback(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace engine
