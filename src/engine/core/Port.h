#pragma once

#include "engine/core/Static.h"

#include <memory>

namespace engine {

/// Base of a small interface through which a lower layer asks something of a higher one. The interface's
/// own method bodies say how the game behaves without that feature, so callers never test for it:
///
///     class ShopPort : public engine::Port<ShopPort> {
///     public:
///         virtual bool CanAfford() const { return false; }
///     };
///
///     if (ShopPort::Get().CanAfford()) ...
template <class Interface>
class Port {
public:
    virtual ~Port() = default;

    static Interface& Get() {
        static Interface absent;
        return *_connected ? static_cast<Interface&>(**_connected) : absent;
    }

    /// Answers through a new `Implementation` until the application shuts down.
    template <class Implementation, class... Args>
    static Implementation& Connect(Args&&... args) {
        _connected = std::make_unique<Implementation>(std::forward<Args>(args)...);
        return static_cast<Implementation&>(**_connected);
    }

private:
    static inline Static<std::unique_ptr<Port>> _connected;
};

} // namespace engine
