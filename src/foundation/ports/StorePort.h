#pragma once

#include "engine/core/Port.h"
#include "foundation/state/GameState.h"

#include <functional>

namespace game {

class StorePort : public engine::Port<StorePort> {
public:
    /// Whether the game has a store at all, whatever its switch says.
    virtual bool Exists() const { return false; }
    /// False when it did not open. It returns to the state `from` as it closes.
    virtual bool OpenStore(GameState /*from*/, std::function<void()> /*closeCallback*/) { return false; }
};

} // namespace game
