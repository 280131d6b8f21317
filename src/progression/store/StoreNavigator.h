#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

/// For any button that leads to the store: it opens over whatever is in front, and comes back to it.
class StoreNavigator final : public engine::Component {
public:
    /// False when the store is not live.
    bool CALLBACK_BUTTON_OPEN_STORE();

    /// A small "+" on a screen's balance that leads to the store, there only while the store is live.
    static void AddTo(engine::SceneObject& balance);
};

} // namespace game
