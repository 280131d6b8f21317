#pragma once

#include "engine/scene/Component.h"

namespace game {

/// For the button by which the player leaves a run of event matches.
class UIEventOptOutButton final : public engine::Component {
public:
    void OnClick();
};

} // namespace game
