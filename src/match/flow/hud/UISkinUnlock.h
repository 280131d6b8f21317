#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <string>

namespace game {

/// Goes on a button that unlocks a skin for a video. It hides its object as it starts.
class UISkinUnlock final : public engine::Component {
public:
    /// With the ProductId, once the skin is the player's.
    engine::Signal<const std::string&> SkinPurchaseComplete;

    /// The skin's store id.
    std::string ProductId;

    void CALLBACK_BUTTON_OnUnlock();

private:
    void OnStart() override;
};

} // namespace game
