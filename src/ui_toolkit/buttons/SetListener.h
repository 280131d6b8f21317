#pragma once

#include "engine/ui/Button.h"

namespace game {

/// Makes `onClick`, if there is one, the button's only listener.
inline void SetListener(engine::ui::Button& button, engine::Owner owner, std::function<void()> onClick) {
    button.Clicked.Clear();
    if (onClick) {
        button.Clicked.Connect(owner, std::move(onClick));
    }
}

} // namespace game
