#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps its object's AudioSource playing while the player steers.
class StepSounds : public engine::Component {
private:
    void OnUpdate() override;
};

} // namespace game
