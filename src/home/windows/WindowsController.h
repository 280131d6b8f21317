#pragma once

#include "foundation/state/GameState.h"
#include "home/windows/Window.h"

namespace game {

/// What the store's window has to offer.
class StoreWindow : public Window {
public:
    WindowType Type() const final { return WindowType::Store; }
    /// It returns to the state `from` as it closes.
    virtual void Show(GameState from, std::function<void()> closeCallback) = 0;
};

struct WindowsController {
    /// The one way into the store. False while its switch is off or too few games have been played.
    static bool OpenStore(GameState from, std::function<void()> closeCallback = nullptr);
};

} // namespace game
